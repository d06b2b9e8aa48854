#include "pet/stage/win32/StageNarration.h"

#include "pet/core/WindowLayout.h"

#include <oleacc.h>

#include <string>

namespace {

// Not in every SDK's headers: Windows 8 and later tell of a live region's change by it.
constexpr DWORD kLiveRegionChanged = 0x8019; // EVENT_OBJECT_LIVEREGIONCHANGED

// The stage's sentences are plain ASCII, the bubble's words too.
std::wstring Widen(const std::string& text)
{
    return std::wstring(text.begin(), text.end());
}

// The bubble runs along the stage's top.
constexpr WindowLayout::Rect kBubbleWords{0, 0, 69, 14};

} // namespace

StageNarration::StageNarration(ViewSource viewSource)
    : source(std::move(viewSource))
{
}

void StageNarration::Attach(HWND petWindow)
{
    window = petWindow;
    narrator.Forget();
}

// The stage's place on the screen at the window's scale, which the egg's width tells.
RECT StageNarration::StagePlace(int x, int y, int width, int height) const
{
    RECT client{};
    GetClientRect(window, &client);
    const int scale = client.right / WindowLayout::kFaceSize.width > 0 ? client.right / WindowLayout::kFaceSize.width : 1;
    POINT origin{(WindowLayout::kStage.x + x) * scale, (WindowLayout::kStage.y + y) * scale};
    ClientToScreen(window, &origin);
    return RECT{origin.x, origin.y, origin.x + width * scale, origin.y + height * scale};
}

std::vector<AccessibleElement> StageNarration::Elements() const
{
    const StageView view = View();
    AccessibleElement stage;
    stage.role = ROLE_SYSTEM_ANIMATION;
    stage.name = Widen(WindowLayout::kStageName);
    stage.description = Widen(view.Description());
    stage.state = STATE_SYSTEM_READONLY;
    stage.place = StagePlace(0, 0, WindowLayout::kStage.width, WindowLayout::kStage.height);
    std::vector<AccessibleElement> elements{stage};
    if (const std::string words = view.Speech(); !words.empty()) {
        AccessibleElement speech;
        speech.role = ROLE_SYSTEM_STATICTEXT;
        speech.name = Widen(words);
        speech.state = STATE_SYSTEM_READONLY;
        speech.place = StagePlace(kBubbleWords.x, kBubbleWords.y, kBubbleWords.width, kBubbleWords.height);
        elements.push_back(speech);
    }
    return elements;
}

// After the window's shown controls, as the window's object numbers its children.
long StageNarration::ChildId(Extra extra) const
{
    long shown = 0;
    for (HWND child = GetWindow(window, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        if (IsWindowVisible(child))
            ++shown;
    }
    return shown + 1 + extra;
}

void StageNarration::Raise(DWORD event, long child) const
{
    NotifyWinEvent(event, window, OBJID_CLIENT, child);
}

void StageNarration::Update()
{
    if (window == nullptr)
        return;
    const auto news = narrator.Take(source());
    if (!news)
        return;
    if (news->descriptionChanged)
        Raise(EVENT_OBJECT_DESCRIPTIONCHANGE, ChildId(kStage));
    AnnounceSpeech(*news);
}

// The bubble's words are a polite live region: showing them is what a screen reader speaks,
// without moving the focus, once for each time he talks. The element comes and goes with the
// bubble, which changes the window's children.
void StageNarration::AnnounceSpeech(const Narrator::News& news) const
{
    if (news.speechComesOrGoes)
        Raise(EVENT_OBJECT_REORDER, CHILDID_SELF);
    if (!news.announcesSpeech)
        return;
    Raise(EVENT_OBJECT_NAMECHANGE, ChildId(kSpeech));
    Raise(kLiveRegionChanged, ChildId(kSpeech));
}
