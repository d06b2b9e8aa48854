#pragma once

#include <QFont>
#include <QImage>
#include <QString>
#include <QStringList>
#include <vector>

// One page that shows every generated picture at 1x and 4x with its name, on a checkered grey
// ground so that masked parts of icons and cursors show as holes.
class ContactSheet {
public:
    struct Picture {
        QString name;
        QImage image;
        bool placeholder = false;
    };
    struct Section {
        QString title;
        std::vector<Picture> pictures;
    };

    static QImage Render(const std::vector<Section>& sections);
    // Reads the pictures of one art folder's output directory in manifest order.
    static Section Load(const QString& title, const QString& manifestPath, const QString& outputDir);

    static constexpr int zoom = 4;

private:
    struct Placed {
        const Picture* picture = nullptr;
        int x = 0;
        int y = 0;
    };

    static QFont LabelFont();
    static QSize CellSize(const Picture& picture);
    static void PaintChecks(QImage& sheet);
    static void PaintCell(class QPainter& painter, const Picture& picture, int x, int y);
};
