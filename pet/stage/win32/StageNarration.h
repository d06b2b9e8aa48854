#pragma once

#include "pet/core/BasicStageNarrator.h"
#include "pet/stage/win32/StageView.h"

#include "common/win32/AccessibleElement.h"

#include <windows.h>

#include <functional>
#include <vector>

// What the stage tells assistive technology on Windows: two simple elements of the pet window's
// object, after its buttons: the stage, named "Nibbet's stage", whose description says what shows
// on it (see StageView), and, while the bubble shows, its words, a polite live region. Update(),
// called when a handler of the rules has returned, raises events for what changed since the last
// call and nothing else: a walking tick that only moves the pet raises none.
class StageNarration {
public:
    using ViewSource = std::function<StageView()>;

    explicit StageNarration(ViewSource source);

    // The pet window, whose object lists the elements; the first Update after it only takes note.
    void Attach(HWND petWindow);

    StageView View() const { return source(); }
    std::vector<AccessibleElement> Elements() const;

    // Tells of what shows differently since the last call.
    void Update();

private:
    enum Extra : long { kStage = 0, kSpeech = 1 };
    using Narrator = BasicStageNarrator<StageView>;

    long ChildId(Extra extra) const;
    void Raise(DWORD event, long child) const;
    void AnnounceSpeech(const Narrator::News& news) const;
    RECT StagePlace(int x, int y, int width, int height) const;

    HWND window = nullptr;
    ViewSource source;
    Narrator narrator;
};
