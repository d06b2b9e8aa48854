#include "tests/pet/stage/LookFile.h"
#include "tests/pet/stage/QuietOwner.h"
#include "tests/pet/stage/StageStates.h"

#include "pet/core/PetStage.h"
#include "pet/stage/qt/ArtStore.h"
#include "pet/stage/qt/SceneWord.h"
#include "pet/stage/qt/StageColours.h"
#include "pet/stage/qt/StageScene.h"
#include "pet/stage/qt/WidgetScene.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QWidget>

#include <algorithm>

// What the Qt stage shows in each state of the shared table, driven by the rules over the one core
// stage, written as files that the Win32 scene's test (tst_win32stagelooks, on Linux and under
// wine) compares its own pixels with: at the window's scale and at twice it, as the stage draws
// itself for the display. The word "BIF" is written alone too, so that the Win32 scene can be given
// these letters in place of its own font's.
namespace {

using Control = sim::Stage::Control;

LookFile::Look LookOf(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    LookFile::Look look{rgb.width(), rgb.height(), {}};
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            look.pixels.push_back(line[x] & 0xFFFFFFu);
    }
    return look;
}

// The rules acting on the core stage over the Qt stage, started as the window starts them.
struct Rig {
    Rig()
        : scene(window, art)
        , stage(scene, scene, owner)
    {
        pet.StartSimulation();
    }

    QWidget window;
    ArtStore art;
    WidgetScene scene;
    QuietOwner owner;
    PetStage stage;
    simtest::ScriptedRandom random;
    sim::PetSim pet{stage, random};
};

// The stage as it draws itself for a display of `scale` device pixels a pixel.
QImage Shown(StageScene& picBox, int scale)
{
    QImage image(picBox.size() * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    picBox.Draw(painter, picBox.rect());
    painter.end();
    image.setDevicePixelRatio(1);
    return image;
}

// The word alone on the stage's colour, at the window's scale.
QImage WordAlone(const SceneWord& word)
{
    QImage image(word.geometry().size(), QImage::Format_RGB32);
    image.fill(StageColours::Stage);
    QPainter painter(&image);
    painter.translate(-word.geometry().topLeft());
    word.Paint(painter);
    return image;
}

QString LooksFolder()
{
    return QStringLiteral(STAGE_LOOKS_DIR);
}

} // namespace

class StageStateLooksTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(QDir().mkpath(LooksFolder())); }

    void eachStateIsWrittenAsTheStageShowsIt_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("scale");
        const auto states = StageStates::All();
        for (int i = 0; i < static_cast<int>(states.size()); ++i)
            for (const int scale : StageStates::kScales)
                QTest::addRow("%s at %dx", states[static_cast<std::size_t>(i)].name.c_str(), scale) << i << scale;
    }
    void eachStateIsWrittenAsTheStageShowsIt()
    {
        QFETCH(int, index);
        QFETCH(int, scale);
        const StageStates::State state = StageStates::All()[static_cast<std::size_t>(index)];
        Rig rig;
        state.reach(rig.pet, rig.stage, rig.random);
        const QImage shown = Shown(rig.scene.Widget(), scale);
        QCOMPARE(shown.size(), rig.scene.Widget().size() * scale);
        const std::string path = LooksFolder().toStdString() + "/" + StageStates::LookFile(state, scale);
        QVERIFY(LookFile::Write(path, LookOf(shown)));
    }

    void theWordIsWrittenAloneForTheWin32SceneToShow()
    {
        Rig rig;
        const auto states = StageStates::All();
        const auto beaten = std::find_if(states.begin(), states.end(), [](const auto& state) { return state.showsWord; });
        QVERIFY(beaten != states.end());
        beaten->reach(rig.pet, rig.stage, rig.random);
        const auto& word = static_cast<const SceneWord&>(rig.stage.Item(Control::Bif));
        QVERIFY(word.isVisible());
        QVERIFY(!word.geometry().isEmpty());
        const std::string path = LooksFolder().toStdString() + "/" + StageStates::kWordFile;
        QVERIFY(LookFile::Write(path, LookOf(WordAlone(word))));
    }
};

QTEST_MAIN(StageStateLooksTest)
#include "tst_stagestatelooks.moc"
