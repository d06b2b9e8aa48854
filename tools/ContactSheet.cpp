/*
 * Draws one image of generated art for checking by eye. Load reads a manifest, loads each picture
 * entry's generated file through Qt and marks the names found in the placeholder list. Render lays
 * the sections' cells out on shelves to size the page, then paints the checkered ground, the
 * section titles and every cell.
 */
#include "tools/ContactSheet.h"

#include "tools/ArtCompiler.h"
#include "tools/ArtError.h"
#include "tools/FileIo.h"
#include "tools/Manifest.h"

#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int margin = 16;
constexpr int gap = 12;
constexpr int labelLineHeight = 16;
constexpr int labelHeight = 2 * labelLineHeight + 4;
constexpr int titleHeight = 30;
constexpr int pageWidth = 2100;
constexpr int checkSize = 8;
const QColor lightCheck(0xB4, 0xB4, 0xB4);
const QColor darkCheck(0x96, 0x96, 0x96);
const QColor textColour(0x10, 0x10, 0x10);
const QColor placeholderColour(0xC0, 0x00, 0x00);

} // namespace

QFont ContactSheet::LabelFont()
{
    QFont font;
    font.setPixelSize(13);
    return font;
}

QSize ContactSheet::CellSize(const Picture& picture)
{
    const QSize size = picture.image.size();
    const int textWidth = QFontMetrics(LabelFont()).horizontalAdvance(picture.name);
    // The cell holds the 1x copy, a gap and the 4x copy side by side, or the name if that is
    // wider, over two label lines; a 32x32 picture gives 32 * 5 + 12 = 172 wide and 128 + 36 = 164
    // high.
    return {std::max(size.width() * (1 + zoom) + gap, textWidth), size.height() * zoom + labelHeight};
}

void ContactSheet::PaintChecks(QImage& sheet)
{
    QPainter painter(&sheet);
    for (int y = 0; y < sheet.height(); y += checkSize)
        for (int x = 0; x < sheet.width(); x += checkSize)
            painter.fillRect(x, y, checkSize, checkSize, ((x + y) / checkSize) % 2 ? darkCheck : lightCheck);
}

void ContactSheet::PaintCell(QPainter& painter, const Picture& picture, int x, int y)
{
    const QImage& image = picture.image;
    painter.drawImage(x, y, image);
    // FastTransformation scales without smoothing, so each source pixel becomes a sharp 4x4 block.
    const QImage large = image.scaled(image.size() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    painter.drawImage(x + image.width() + gap, y, large);
    const int labelTop = y + large.height() + 2;
    painter.setPen(textColour);
    // Baselines sit 3 pixels above the bottom of each 16-pixel label line.
    painter.drawText(QPoint(x, labelTop + labelLineHeight - 3), picture.name);
    if (picture.placeholder) {
        painter.setPen(placeholderColour);
        painter.drawText(QPoint(x, labelTop + 2 * labelLineHeight - 3), "PLACEHOLDER");
    }
}

QImage ContactSheet::Render(const std::vector<Section>& sections)
{
    // Lay the cells out in rows (shelves) first, so the page can be sized before painting.
    std::vector<std::pair<QString, int>> titles;
    std::vector<Placed> placed;
    int y = margin;
    int width = pageWidth;
    for (const Section& section : sections) {
        titles.emplace_back(section.title, y);
        y += titleHeight;
        int x = margin;
        int shelfHeight = 0;
        for (const Picture& picture : section.pictures) {
            const QSize cell = CellSize(picture);
            // A shelf's first cell is always placed even when wider than the page, which then
            // grows to fit it; later cells wrap once they would pass 2100 - 16 = 2084, dropping by
            // the tallest cell of the finished shelf.
            if (x > margin && x + cell.width() > pageWidth - margin) {
                x = margin;
                y += shelfHeight + gap;
                shelfHeight = 0;
            }
            placed.push_back({&picture, x, y});
            x += cell.width() + 2 * gap;
            width = std::max(width, x + margin);
            shelfHeight = std::max(shelfHeight, cell.height());
        }
        y += shelfHeight + 2 * gap;
    }

    QImage sheet(width, y + margin, QImage::Format_ARGB32);
    // The checks cover every pixel, so the new image's uninitialised contents never show.
    PaintChecks(sheet);
    QPainter painter(&sheet);
    QFont titleFont = painter.font();
    titleFont.setPixelSize(20);
    titleFont.setBold(true);
    painter.setFont(titleFont);
    painter.setPen(textColour);
    for (const auto& [title, top] : titles)
        painter.drawText(QRect(margin, top, width - 2 * margin, titleHeight), Qt::AlignLeft | Qt::AlignVCenter, title);
    painter.setFont(LabelFont());
    for (const Placed& cell : placed)
        PaintCell(painter, *cell.picture, cell.x, cell.y);
    return sheet;
}

ContactSheet::Section ContactSheet::Load(const QString& title, const QString& manifestPath, const QString& outputDir)
{
    const QString listPath = outputDir + "/" + ArtCompiler::placeholderList;
    QStringList placeholders;
    // A missing list leaves every picture unmarked; SkipEmptyParts drops the empty piece after the
    // final newline.
    if (QFile list(listPath); list.open(QIODevice::ReadOnly))
        placeholders = QString::fromUtf8(list.readAll()).split('\n', Qt::SkipEmptyParts);

    Section section{title, {}};
    for (const ManifestEntry& entry : Manifest::Load(manifestPath.toStdString())) {
        if (!entry.IsPicture())
            continue;
        const QString name = QString::fromStdString(entry.name);
        QImage image(outputDir + "/" + name);
        if (image.isNull())
            throw ArtError(entry.name + ": the generated file cannot be read back for the contact sheet");
        // Every picture is converted to ARGB32, so all are painted from one format that keeps
        // alpha.
        section.pictures.push_back({name, image.convertToFormat(QImage::Format_ARGB32), placeholders.contains(name)});
    }
    return section;
}
