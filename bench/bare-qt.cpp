// The reference the pet is measured against: a bare Qt 6 Widgets program with the pet's two
// clocks (200 ms and 1 s) and a frameless 140 x 170 window painted in one colour, centred like
// the pet, or at (X, Y). With --walk a 36 x 52 block steps 3 pixels on each 200 ms tick, repainted
// the plain Qt way: what Qt itself costs for the pet's visible work. Built and run by bench/pet.sh
// with Qt's defaults. With --poke it draws nothing after its first frame and runs only the 200 ms
// clock, and each tick sends the X server one request that does nothing: the least that any Qt
// program which shows a change five times a second can cost.
//   bare-qt [--walk | --poke] [X Y]
#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <xcb/xcb.h>

namespace {

class BareWindow : public QWidget {
public:
    BareWindow()
        : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint)
    {
        setFixedSize(140, 170);
    }

    void Step()
    {
        const QRect before = Block();
        step = (step + 1) % 30;
        repaint(before | Block());
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(106, 106, 98)); // the pet's stage colour, for the frame probe
        if (step >= 0)
            painter.fillRect(Block(), QColor(40, 30, 40));
    }

private:
    QRect Block() const { return QRect(10 + 3 * step, 60, 36, 52); }

    int step = -1; // no block until the first step
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QStringList arguments = QApplication::arguments().mid(1);
    const bool walk = arguments.removeAll(QStringLiteral("--walk")) > 0;
    const bool poke = arguments.removeAll(QStringLiteral("--poke")) > 0;
    const auto* x11 = app.nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    BareWindow window;
    QTimer behaviour;
    QTimer needs;
    QObject::connect(&behaviour, &QTimer::timeout, [&window, walk, poke, connection] {
        if (walk)
            window.Step();
        if (poke && connection != nullptr) {
            xcb_no_operation(connection);
            xcb_flush(connection);
        }
    });
    QObject::connect(&needs, &QTimer::timeout, [] {});
    behaviour.start(200);
    if (!poke)
        needs.start(1000);
    QRect frame = window.rect();
    frame.moveCenter(QGuiApplication::primaryScreen()->geometry().center());
    if (arguments.size() >= 2)
        frame.moveTopLeft(QPoint(arguments[0].toInt(), arguments[1].toInt()));
    window.move(frame.topLeft());
    window.show();
    return app.exec();
}
