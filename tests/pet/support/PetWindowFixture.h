#pragma once

#include "tests/pet/support/FakeRandom.h"
#include "tests/pet/support/FakeSound.h"
#include "pet/window/qt/frmMain.h"

#include <QTest>

#include <memory>

// A loaded and shown pet window with a fake click sound and a fixed random source.
struct PetWindowFixture {
    FakeSound sound;
    FakeRandom random;
    std::unique_ptr<frmMain> window = std::make_unique<frmMain>(sound, random);

    bool Start(frmMain::LoadObserver observer = {})
    {
        window->Load(std::move(observer));
        window->ShowCentred();
        return QTest::qWaitForWindowExposed(window.get());
    }
};
