#include "pet/stage/qt/ArtStore.h"
#include "pet/stage/qt/StageColours.h"
#include "tests/pet/support/PetWindowFixture.h"
#include "pet/stage/qt/PixelFont.h"
#include "pet/stage/qt/PictureBox.h"
#include "pet/stage/qt/SpeakLabel.h"
#include "pet/stage/qt/StageScene.h"
#include "pet/stage/qt/SceneBubble.h"
#include "pet/stage/qt/SceneWord.h"
#include "pet/stage/qt/ScenePicture.h"
#include "tests/pet/support/TestConfigHome.h"
#include "pet/desktop/qt/XConnection.h"
#include "pet/gdi/Gdi.h"
#include "pet/sim/PetState.h"

#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QBackingStore>
#include <QtTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <functional>
#include <memory>

namespace {

using Control = sim::Stage::Control;

QImage ImageOfSurface(const gdi::Surface& surface)
{
    QImage image(surface.width(), surface.height(), QImage::Format_RGB32);
    for (int y = 0; y < surface.height(); ++y)
        for (int x = 0; x < surface.width(); ++x)
            image.setPixelColor(x, y, StageColours::ToQColor(surface.Pixel(x, y)));
    return image;
}

// The stage as it must look, composed from its parts back to front: the stage's own drawing, the
// word "BIF" (labels lie beneath every picture), the droppings (the newest furthest back), the
// pet, the glove, the candy, and on top the bubble with its text.
QImage ExpectedStage(frmMain& w, qreal scale)
{
    QImage image(w.Stage().picBox->size() * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    QPainter painter(&image);
    painter.drawImage(0, 0, ImageOfSurface(*w.Stage().Gdi().SurfaceOf(w.Stage().StageDc())));
    if (w.Stage().lblBIF->isVisible()) {
        painter.setFont(w.Stage().lblBIF->font());
        painter.setPen(StageColours::Ink);
        painter.drawText(w.Stage().lblBIF->geometry(), Qt::AlignLeft | Qt::AlignVCenter, w.Stage().lblBIF->text());
    }
    for (std::size_t i = w.Stage().picPoop.size(); i-- > 1;) {
        if (w.Stage().picPoop[i] != nullptr && w.Stage().picPoop[i]->isVisible())
            painter.drawPixmap(w.Stage().picPoop[i]->pos(), w.Stage().picPoop[i]->Picture());
    }
    for (auto* prop : {w.Stage().picNibbet, w.Stage().picGlove, w.Stage().picCandy}) {
        if (prop->isVisible())
            painter.drawPixmap(prop->pos(), prop->Picture());
    }
    if (w.Stage().picBubble->isVisible()) {
        const QPoint bubble = w.Stage().picBubble->pos();
        painter.setClipRect(w.Stage().picBubble->geometry());
        painter.drawImage(bubble, ImageOfSurface(*w.Stage().Gdi().SurfaceOf(w.Stage().BubbleDc())));
        const QRect label(bubble + w.Stage().lblSpeak->pos(), w.Stage().lblSpeak->size());
        painter.fillRect(label, StageColours::Stage);
        PixelFont::Draw(painter, label.topLeft() + QPoint(SpeakLabel::kLeftMargin, SpeakLabel::kTopMargin),
                        w.Stage().lblSpeak->Text(), StageColours::Ink);
    }
    return image;
}

// What the window has drawn for the display, in device pixels: its backing store as it stands,
// with nothing painted afresh for the look.
QImage ShownStage(frmMain& w)
{
    const auto* store = dynamic_cast<const QImage*>(w.backingStore()->paintDevice());
    if (store == nullptr)
        return {};
    const qreal scale = w.devicePixelRatioF();
    const QRect stage(w.Stage().picBox->mapTo(&w, QPoint(0, 0)) * scale, w.Stage().picBox->size() * scale);
    return store->copy(stage).convertToFormat(QImage::Format_RGB32);
}

bool OnX()
{
    return XConnection::Current() != nullptr;
}

// The stage as the X server holds it in the window: what the display shows of it.
QImage DisplayedStage(frmMain& w)
{
    xcb_connection_t* connection = XConnection::Current();
    const QRect stage(w.Stage().picBox->mapTo(&w, QPoint(0, 0)), w.Stage().picBox->size());
    const auto cookie = xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, static_cast<xcb_window_t>(w.windowHandle()->winId()),
                                      static_cast<std::int16_t>(stage.x()), static_cast<std::int16_t>(stage.y()),
                                      static_cast<std::uint16_t>(stage.width()), static_cast<std::uint16_t>(stage.height()), ~0u);
    xcb_get_image_reply_t* reply = xcb_get_image_reply(connection, cookie, nullptr);
    if (reply == nullptr)
        return {};
    QImage image(stage.size(), QImage::Format_RGB32);
    if (xcb_get_image_data_length(reply) == stage.width() * stage.height() * 4) {
        const auto* words = reinterpret_cast<const std::uint32_t*>(xcb_get_image_data(reply));
        for (int y = 0; y < stage.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < stage.width(); ++x)
                line[x] = words[y * stage.width() + x] | 0xff000000u; // a 24-bit window's words carry no alpha
        }
    } else {
        image = QImage();
    }
    std::free(reply);
    return image;
}

// Lays a window over the whole screen and takes it away again: the pet window must show itself
// again from what it holds, as after any window that covered it.
void CoverAndUncover()
{
    xcb_connection_t* connection = XConnection::Current();
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t cover = xcb_generate_id(connection);
    const std::uint32_t values[] = {screen->white_pixel, 1};
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, cover, screen->root, 0, 0, screen->width_in_pixels,
                      screen->height_in_pixels, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                      XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
    xcb_map_window(connection, cover);
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    xcb_destroy_window(connection, cover);
    xcb_flush(connection);
}

// Takes the window off the screen and puts it back, as a desktop does when it is minimised and
// restored: the server has kept nothing of it, and the window shows itself again from what it holds.
void UnmapAndMapAgain(frmMain& w)
{
    xcb_connection_t* connection = XConnection::Current();
    const auto window = static_cast<xcb_window_t>(w.windowHandle()->winId());
    xcb_unmap_window(connection, window);
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    xcb_map_window(connection, window);
    xcb_flush(connection);
}

QString FirstDifference(const QImage& shown, const QImage& expected)
{
    if (shown.size() != expected.size())
        return QStringLiteral("size %1x%2, expected %3x%4")
            .arg(shown.width()).arg(shown.height()).arg(expected.width()).arg(expected.height());
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) != expected.pixel(x, y))
                return QStringLiteral("(%1, %2) is %3, expected %4")
                    .arg(x).arg(y).arg(shown.pixelColor(x, y).name(), expected.pixelColor(x, y).name());
    return {};
}

void Tick(frmMain& w)
{
    QMetaObject::invokeMethod(&w.Timer1, "timeout", Qt::DirectConnection);
}

// The pet walks no further on its own while the display is waited for.
void StopClocks(frmMain& w)
{
    w.Timer1.stop();
    w.Timer2.stop();
}

void NeedsTick(frmMain& w)
{
    QMetaObject::invokeMethod(&w.Timer2, "timeout", Qt::DirectConnection);
}

void Click(PictureBox* button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

void TicksUntil(frmMain& w, const std::function<bool()>& done)
{
    for (int i = 0; i < 100 && !done(); ++i)
        Tick(w);
}

void WalkLeftTo(frmMain& w, float x)
{
    TicksUntil(w, [&] { return w.Sim().State().direction == -1 && w.Stage().X(Control::Nibbet) <= x; });
}

void Feed(frmMain& w) { Click(w.picBtn[0]); }
void Beat(frmMain& w) { Click(w.picBtn[1]); }

// Three meals, each eaten to its end, lay one dropping where the draw `place` puts it.
void LayDropping(PetWindowFixture& pet, float place)
{
    pet.random.draw = 0.99f;
    for (int meal = 0; meal < 3; ++meal) {
        Feed(*pet.window);
        if (meal == 2)
            pet.random.draw = place;
        Tick(*pet.window);
    }
    pet.random.draw = 0.99f;
}

void DieOfHunger(frmMain& w)
{
    w.Sim().State().health = 0.2f;
    w.Sim().State().satiety = -5;
    NeedsTick(w);
}

// A test's two rows: the window opaque and translucent.
void OpaqueAndTranslucent()
{
    QTest::addColumn<bool>("translucent");
    QTest::newRow("opaque") << false;
    QTest::newRow("translucent") << true;
}

using Look = std::function<void(PetWindowFixture&)>;

// Each look on an opaque window and on a translucent one.
struct Row {
    explicit Row(const char* name)
        : name(name)
    {
    }
    void operator<<(const Look& look) const
    {
        QTest::newRow(name) << look << false;
        QTest::newRow(qPrintable(QStringLiteral("%1, translucent window").arg(QLatin1String(name)))) << look << true;
    }
    const char* name;
};

} // namespace

// Whatever the pet does, the stage the window sends to the screen is exactly its parts drawn back
// to front, at the screen's scale (run once as it is and once with QT_SCALE_FACTOR=2).
class StageLooksTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestConfigHome> home;
    std::unique_ptr<PetWindowFixture> pet;

private slots:
    void initTestCase() { home = std::make_unique<TestConfigHome>(); }
    void init() { pet = std::make_unique<PetWindowFixture>(); }
    void cleanup() { pet.reset(); }

    void theStageShowsExactlyItsParts_data()
    {
        QTest::addColumn<Look>("look");
        QTest::addColumn<bool>("translucent");
        Row("at the start") << Look([](PetWindowFixture&) {});
        Row("walking right") << Look([](PetWindowFixture& p) { Tick(*p.window); Tick(*p.window); });
        Row("turning at the wall") << Look([](PetWindowFixture& p) {
            TicksUntil(*p.window, [&] { return p.window->Sim().State().direction == -1; });
        });
        Row("walking left") << Look([](PetWindowFixture& p) { WalkLeftTo(*p.window, 10); });
        Row("one step beyond the left edge") << Look([](PetWindowFixture& p) {
            WalkLeftTo(*p.window, -1);
        });
        Row("eating") << Look([](PetWindowFixture& p) { Tick(*p.window); Feed(*p.window); });
        Row("fat, walking on") << Look([](PetWindowFixture& p) {
            p.window->Sim().State().satiety = 1000;
            Feed(*p.window);
            Tick(*p.window);
            Tick(*p.window);
            Tick(*p.window);
        });
        Row("beaten: glove and BIF") << Look([](PetWindowFixture& p) { Beat(*p.window); });
        Row("armed") << Look([](PetWindowFixture& p) {
            p.window->Sim().State().beatCount = 4;
            Beat(*p.window);
        });
        Row("armed, then walking") << Look([](PetWindowFixture& p) {
            p.window->Sim().State().beatCount = 4;
            Beat(*p.window);
            Tick(*p.window);
            Tick(*p.window);
        });
        Row("talking") << Look([](PetWindowFixture& p) {
            p.window->Sim().State().mood = 40.0f;
            WalkLeftTo(*p.window, 34);
            p.random.draw = 0.0f;
            Tick(*p.window);
        });
        Row("talking, the bubble over the fat pet") << Look([](PetWindowFixture& p) {
            p.window->Sim().State().satiety = 1000;
            Feed(*p.window);
            Tick(*p.window);
            WalkLeftTo(*p.window, 22);
            p.random.draw = 0.1f;
            Tick(*p.window);
        });
        Row("droppings under the walking pet") << Look([](PetWindowFixture& p) {
            LayDropping(p, 0.99f);
            LayDropping(p, 0.3f);
            LayDropping(p, 0.6f);
            WalkLeftTo(*p.window, 30);
        });
        Row("death scene with droppings") << Look([](PetWindowFixture& p) {
            LayDropping(p, 0.5f);
            WalkLeftTo(*p.window, 20);
            DieOfHunger(*p.window);
        });
        Row("dead while armed") << Look([](PetWindowFixture& p) {
            p.window->Sim().State().beatCount = 4;
            Beat(*p.window);
            DieOfHunger(*p.window);
        });
        Row("dead at the left edge") << Look([](PetWindowFixture& p) {
            WalkLeftTo(*p.window, -1);
            DieOfHunger(*p.window);
        });
        Row("droppings cleaned up after death") << Look([](PetWindowFixture& p) {
            LayDropping(p, 0.2f);
            DieOfHunger(*p.window);
            Click(p.window->picBtn[2]);
        });
        Row("reset after death") << Look([](PetWindowFixture& p) {
            LayDropping(p, 0.2f);
            DieOfHunger(*p.window);
            Click(p.window->picBtnReset[1]);
        });
        Row("reset while beaten leaves the glove") << Look([](PetWindowFixture& p) {
            Beat(*p.window);
            Click(p.window->picBtnReset[1]);
            Tick(*p.window);
        });
    }
    void theStageShowsExactlyItsParts()
    {
        QFETCH(Look, look);
        QFETCH(bool, translucent);
        // A translucent window (as on Wayland) is drawn through the same path as an opaque one.
        pet->window->setAttribute(Qt::WA_TranslucentBackground, translucent);
        QVERIFY(pet->Start());
        frmMain& w = *pet->window;
        look(*pet);
        // What a handler changed is on the screen when it returns: no further event is needed.
        const QImage shown = ShownStage(w);
        const QImage expected = ExpectedStage(w, w.devicePixelRatioF());
        const QString dir = qEnvironmentVariable("STAGE_LOOKS_DIR");
        if (!dir.isEmpty() && !translucent) {
            QDir().mkpath(dir);
            const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(QRegularExpression("\\W+"), "-");
            shown.save(QStringLiteral("%1/%2@%3x.png").arg(dir, name).arg(w.devicePixelRatioF()));
        }
        const QString difference = FirstDifference(shown, expected);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        // And a full repaint of the window, as after it was covered, shows the same.
        QImage full(w.size() * w.devicePixelRatioF(), QImage::Format_RGB32);
        full.setDevicePixelRatio(w.devicePixelRatioF());
        w.render(&full);
        const QRect stage(w.Stage().picBox->mapTo(&w, QPoint(0, 0)) * w.devicePixelRatioF(),
                          w.Stage().picBox->size() * w.devicePixelRatioF());
        const QString fullDifference = FirstDifference(full.copy(stage), expected);
        QVERIFY2(fullDifference.isEmpty(), qPrintable(fullDifference));
        if (OnX() && w.devicePixelRatioF() == 1.0) {
            // On X the display holds the same, and shows it again once uncovered.
            StopClocks(w);
            QTRY_COMPARE(FirstDifference(DisplayedStage(w), expected), QString());
            CoverAndUncover();
            QTRY_COMPARE(FirstDifference(DisplayedStage(w), expected), QString());
            QCOMPARE(FirstDifference(ShownStage(w), expected), QString());
            UnmapAndMapAgain(w);
            QTRY_COMPARE(FirstDifference(DisplayedStage(w), expected), QString());
            QCOMPARE(FirstDifference(ShownStage(w), expected), QString());
        }
    }

    // Around the stage and the buttons, the window shows its face picture, whole and unchanged,
    // everywhere inside the egg, at the screen's scale.
    void theFaceFillsTheEgg_data() { OpaqueAndTranslucent(); }
    void theFaceFillsTheEgg()
    {
        QFETCH(bool, translucent);
        pet->window->setAttribute(Qt::WA_TranslucentBackground, translucent);
        QVERIFY(pet->Start());
        frmMain& w = *pet->window;
        const qreal scale = w.devicePixelRatioF();
        QImage drawn((QSizeF(w.size()) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
        drawn.setDevicePixelRatio(scale);
        drawn.fill(Qt::red);
        w.render(&drawn, QPoint(), QRegion(), QWidget::DrawWindowBackground); // the window alone, no children
        const QImage face = ArtStore().Image(ArtStore::Picture::Face).scaled(drawn.size()).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QImage expected = drawn;
        const QRegion egg = w.mask();
        QVERIFY(!egg.isEmpty());
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                if (egg.contains(QPoint(static_cast<int>(x / scale), static_cast<int>(y / scale))))
                    expected.setPixel(x, y, face.pixel(x, y));
            }
        }
        QCOMPARE(FirstDifference(drawn, expected), QString());
    }

    // On X the walking pet's changes leave as one request of the stage's own, on an opaque window
    // and a translucent one; the looks above hold for that path too.
    void sendsItsOwnRequestOnX_data() { OpaqueAndTranslucent(); }
    void sendsItsOwnRequestOnX()
    {
        QFETCH(bool, translucent);
        if (!OnX())
            QSKIP("only X windows take the stage's own request");
        pet->window->setAttribute(Qt::WA_TranslucentBackground, translucent);
        QVERIFY(pet->Start());
        if (pet->window->devicePixelRatioF() != 1.0)
            QSKIP("scaled pixels take Qt's own way");
        Tick(*pet->window);
        QVERIFY(pet->window->Stage().picBox->SendsStraight());
    }

    // A window made again (new flags) or given a new size gets a new native window or a new
    // picture: the stage's own request follows, and the display stays right.
    void keepsShowingRightWhenItsWindowChangesOnX_data()
    {
        QTest::addColumn<std::function<void(frmMain&)>>("change");
        QTest::newRow("made again") << std::function<void(frmMain&)>([](frmMain& w) {
            w.setWindowFlags(w.windowFlags() ^ Qt::WindowStaysOnTopHint);
            w.show();
        });
        QTest::newRow("a new size") << std::function<void(frmMain&)>([](frmMain& w) {
            w.setFixedSize(w.size() + QSize(2, 2));
        });
        // With Qt's own scaling on, each of Qt's paints hands out a new image over the same pixels.
        QTest::newRow("a paint of Qt's beside it") << std::function<void(frmMain&)>([](frmMain& w) {
            w.picBtn[0]->repaint();
            w.picBtn[1]->repaint();
        });
    }
    void keepsShowingRightWhenItsWindowChangesOnX()
    {
        QFETCH(std::function<void(frmMain&)>, change);
        if (!OnX())
            QSKIP("only X windows take the stage's own request");
        QVERIFY(pet->Start());
        frmMain& w = *pet->window;
        if (w.devicePixelRatioF() != 1.0)
            QSKIP("scaled pixels take Qt's own way");
        StopClocks(w);
        Tick(w);
        QVERIFY(w.Stage().picBox->SendsStraight());
        change(w);
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTRY_COMPARE(FirstDifference(ShownStage(w), ExpectedStage(w, 1.0)), QString());
        for (int i = 0; i < 3; ++i)
            Tick(w);
        const QImage expected = ExpectedStage(w, 1.0);
        QCOMPARE(FirstDifference(ShownStage(w), expected), QString());
        QTRY_COMPARE(FirstDifference(DisplayedStage(w), expected), QString());
        QVERIFY(w.Stage().picBox->SendsStraight());
    }

    // Where the stage copies its pixels without a painter, into the window picture of an opaque
    // window (RGB32) or of a translucent one (premultiplied ARGB, as on X11), it shows the same.
    void copiedPixelsLookLikePaintedOnes_data() { theStageShowsExactlyItsParts_data(); }
    void copiedPixelsLookLikePaintedOnes()
    {
        QFETCH(Look, look);
        QVERIFY(pet->Start());
        frmMain& w = *pet->window;
        if (w.devicePixelRatioF() != 1.0)
            QSKIP("the stage copies only at its own scale; the painted look is compared above");
        look(*pet);
        const QImage expected = ExpectedStage(w, 1.0);
        for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
            QImage copied(w.Stage().picBox->size() + QSize(4, 4), format);
            copied.fill(Qt::red);
            if (!w.Stage().picBox->CopyInto(copied, QPoint(2, 2), w.Stage().picBox->rect()))
                continue; // text on the stage needs a painter
            const QString difference = FirstDifference(copied.copy(QRect(QPoint(2, 2), w.Stage().picBox->size())).convertToFormat(QImage::Format_RGB32), expected);
            QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("format %1: %2").arg(format).arg(difference)));
        }
    }
};

QTEST_MAIN(StageLooksTest)
#include "tst_stagelooks.moc"
