// The reference the pet is measured against: a bare Qt 6 Widgets program with the pet's two
// clocks (200 ms and 1 s, doing nothing) and a frameless 140 x 170 window painted in one colour,
// centred like the pet, or at (X, Y). Built and run by bench/pet.sh with Qt's defaults.
//   bare-qt [X Y]
#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace {

class BareWindow : public QWidget {
public:
    BareWindow()
        : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint)
    {
        setFixedSize(140, 170);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(106, 106, 98)); // the pet's stage colour, for the frame probe
    }
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    BareWindow window;
    QTimer behaviour;
    QTimer needs;
    QObject::connect(&behaviour, &QTimer::timeout, [] {});
    QObject::connect(&needs, &QTimer::timeout, [] {});
    behaviour.start(200);
    needs.start(1000);
    QRect frame = window.rect();
    frame.moveCenter(QGuiApplication::primaryScreen()->geometry().center());
    if (argc >= 3)
        frame.moveTopLeft(QPoint(QString::fromLocal8Bit(argv[1]).toInt(), QString::fromLocal8Bit(argv[2]).toInt()));
    window.move(frame.topLeft());
    window.show();
    return app.exec();
}
