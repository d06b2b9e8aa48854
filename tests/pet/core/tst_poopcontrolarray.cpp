/*
 * Checks PoopControlArray against a fake skin that owns its pictures in a deque and logs every
 * action the array requests. Each row starts from a fresh skin and array, with the template set at
 * 49,46. It applies setup calls and discards their log, then applies the row's calls by index. It
 * compares the log and the elements, printed as text, with what the row expects. Each row ends by
 * checking Element for every index from two below zero to two past the size. SetTemplate must come
 * before any Create; without it every call asks nothing of the skin.
 */
#include "tests/pet/core/CoreCheck.h"
#include "pet/core/PoopControlArray.h"

#include <deque>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct FakePicture {
    // The name is all that log lines and Elements print for a picture.
    std::string name;
};

using Array = PoopControlArray<FakePicture>;

// A skin that owns its pictures and writes down what the array asked of it.
class FakeSkin {
public:
    // The callbacks capture this, so the skin must outlive the array; Run and each case declare
    // the skin first, so it is destroyed after the array.
    Array::PictureActions Actions()
    {
        return {
            .copyHidden =
                [this](const FakePicture& original) {
                    // A copy is named by the deque's size before the push. With only the template
                    // present, the first copy is copy1 and the next is copy2. Pictures are never
                    // erased, so names are never reused: re-creating after copy1 and copy2 exist
                    // gives copy3.
                    pictures.push_back({"copy" + std::to_string(pictures.size())});
                    Write("copy " + original.name + " hidden as " + pictures.back().name);
                    // The array keeps this pointer; push_back on a deque leaves references to
                    // earlier pictures valid, which a vector's reallocation would not.
                    return &pictures.back();
                },
            .remove = [this](FakePicture& picture) { Write("remove " + picture.name); },
            .place =
                [this](FakePicture& picture, float x, float y) {
                    // The stream's default formatting prints 49 for 49.0f and 51.9 for 51.9f,
                    // which is how the expected log lines are written.
                    std::ostringstream text;
                    text << "place " << picture.name << " at " << x << "," << y;
                    Write(text.str());
                },
            .sendToBack = [this](FakePicture& picture) { Write("back " + picture.name); },
            .show = [this](FakePicture& picture) { Write("show " + picture.name); },
        };
    }

    // The front picture, named "template", is the one handed to SetTemplate.
    FakePicture& Template() { return pictures.front(); }

    // Swapping the log out leaves it empty, so entries logged before this call never reach the
    // next TakeLog.
    std::vector<std::string> TakeLog()
    {
        std::vector<std::string> taken;
        taken.swap(log);
        return taken;
    }

private:
    void Write(std::string entry) { log.push_back(std::move(entry)); }

    std::deque<FakePicture> pictures{{"template"}}; // a deque keeps the pictures where they are
    std::vector<std::string> log;
};

// What the rules call on the array, by index.
struct Call {
    // Kind selects the array method that Apply calls; only SetX and SetY read value.
    enum Kind { Create, Remove, SetX, SetY, SendToBack, Show } kind;
    int index;
    // The default lets rows write {Call::Create, 1} without a third field.
    float value = 0;
};

// Calls run in list order; each Create or Remove changes which later indexes hold an element.
void Apply(Array& array, const std::vector<Call>& calls)
{
    for (const Call& call : calls) {
        switch (call.kind) {
        case Call::Create: array.Create(call.index); break;
        case Call::Remove: array.Remove(call.index); break;
        case Call::SetX: array.SetX(call.index, call.value); break;
        case Call::SetY: array.SetY(call.index, call.value); break;
        case Call::SendToBack: array.SendToBack(call.index); break;
        case Call::Show: array.Show(call.index); break;
        }
    }
}

// The elements as the skin's readers see them, "-" for a removed one.
std::string Elements(const Array& array)
{
    std::string text;
    // operator[] yields a pointer that is null for a removed slot. For example, Create(3) alone
    // gives "template - - copy1".
    for (std::size_t i = 0; i < array.size(); ++i)
        text += (i == 0 ? "" : " ") + (array[i] != nullptr ? array[i]->name : std::string("-"));
    return text;
}

// Element(index) is the element where the array has one, null below 0 and from its size on.
void CheckElementLookup(const Array& array)
{
    const int count = static_cast<int>(array.size());
    // Runs from -2 to count+1, so two indexes on each side fall outside the array.
    for (int index = -2; index < count + 2; ++index) {
        // Inside the range the expected value is operator[]'s pointer, including null for a gap;
        // outside it, null.
        const FakePicture* expected = index >= 0 && index < count ? array[static_cast<std::size_t>(index)] : nullptr;
        if (!CHECK(array.Element(index) == expected))
            std::printf("  for element %d of %d\n", index, count);
    }
}

using Log = std::vector<std::string>;

// Each entry goes on its own indented line, so a failed comparison prints readable logs; an empty
// log gives an empty string.
std::string Lines(const Log& log)
{
    std::string text;
    for (const std::string& line : log)
        text += "\n    " + line;
    return text;
}

struct Row {
    const char* what;
    std::vector<Call> before; // brings the array where the row starts; its calls are not checked
    std::vector<Call> calls;
    Log log;              // what the skin is asked, in order
    const char* elements; // the array afterwards
};

// Every row gets a new skin, so copy names restart at copy1 for each row.
void Run(const Row& row)
{
    FakeSkin skin;
    Array array(skin.Actions());
    array.SetTemplate(skin.Template(), 49, 46);
    Apply(array, row.before);
    // Drops the setup calls' log so that only the row's own calls are compared.
    skin.TakeLog();
    Apply(array, row.calls);
    // Both checks run before anything is printed, so a failing row names itself once, whichever
    // check failed.
    const bool logged = CHECK_EQ(Lines(skin.TakeLog()), Lines(row.log));
    const bool left = CHECK_EQ(Elements(array), std::string(row.elements));
    if (!logged || !left)
        std::printf("  for %s\n", row.what);
    CheckElementLookup(array);
}

void RunAll(const std::vector<Row>& rows)
{
    for (const Row& row : rows)
        Run(row);
}

// From a bare template these three creates give "template copy1 copy2 copy3".
const std::vector<Call> kThreeDroppings{{Call::Create, 1}, {Call::Create, 2}, {Call::Create, 3}};

} // namespace

// The droppings' control array as both skins keep it, over a skin that only writes down what it
// is asked.
int main()
{
    CoreCheck::Case("the array starts as its template alone, placed where it was designed", [] {
        FakeSkin skin;
        Array array(skin.Actions());
        CHECK_EQ(array.size(), 0u);
        // Setting the template places it at once at the given point.
        array.SetTemplate(skin.Template(), 49, 46);
        CHECK_EQ(Lines(skin.TakeLog()), Lines({"place template at 49,46"}));
        CHECK_EQ(Elements(array), std::string("template"));
        CheckElementLookup(array);
    });

    CoreCheck::Case("without a template nothing can be created", [] {
        FakeSkin skin;
        Array array(skin.Actions());
        // None of these calls reaches the skin, and the array stays empty.
        Apply(array, {{Call::Create, 1}, {Call::SetX, 1, 5}, {Call::Show, 1}});
        CHECK_EQ(Lines(skin.TakeLog()), Lines({}));
        CHECK_EQ(array.size(), 0u);
    });

    // Create(3) on a bare template grows the array to size 4, and indexes 1 and 2 read as null.
    CoreCheck::Case("creating copies the template, hidden, at the template's place", [] {
        RunAll({
            {"the first dropping", {}, {{Call::Create, 1}},
             {"copy template hidden as copy1", "place copy1 at 49,46"}, "template copy1"},
            {"the next free index", {{Call::Create, 1}}, {{Call::Create, 2}},
             {"copy template hidden as copy2", "place copy2 at 49,46"}, "template copy1 copy2"},
            {"past the end: the gap reads as removed elements", {}, {{Call::Create, 3}},
             {"copy template hidden as copy1", "place copy1 at 49,46"}, "template - - copy1"},
            {"into a gap", {{Call::Create, 3}}, {{Call::Create, 2}},
             {"copy template hidden as copy2", "place copy2 at 49,46"}, "template - copy2 copy1"},
            {"the template's place when it was moved", {{Call::SetX, 0, 7}, {Call::SetY, 0, 8.5f}},
             {{Call::Create, 1}}, {"copy template hidden as copy1", "place copy1 at 7,8.5"}, "template copy1"},
        });
    });

    CoreCheck::Case("creating the template or an element that is there does nothing", [] {
        RunAll({
            {"the template", {}, {{Call::Create, 0}}, {}, "template"},
            {"a negative index", {}, {{Call::Create, -1}}, {}, "template"},
            {"an element already there", {{Call::Create, 1}}, {{Call::Create, 1}}, {}, "template copy1"},
        });
    });

    // Removing the last element also drops any removed slots before it. After Create 1 and Create
    // 4 the array reads "template copy1 - - copy2"; Remove 4 leaves "template copy1".
    CoreCheck::Case("removing deletes the element; removed elements at the end go", [] {
        RunAll({
            {"the first of three: the count stays", kThreeDroppings, {{Call::Remove, 1}},
             {"remove copy1"}, "template - copy2 copy3"},
            {"the last of three", kThreeDroppings, {{Call::Remove, 3}}, {"remove copy3"}, "template copy1 copy2"},
            {"first to last, as CLEAN UP POOP does: the count holds until the last goes", kThreeDroppings,
             {{Call::Remove, 1}, {Call::Remove, 2}}, {"remove copy1", "remove copy2"}, "template - - copy3"},
            {"first to last, all of them", kThreeDroppings, {{Call::Remove, 1}, {Call::Remove, 2}, {Call::Remove, 3}},
             {"remove copy1", "remove copy2", "remove copy3"}, "template"},
            {"the last before a gap takes the gap with it", {{Call::Create, 1}, {Call::Create, 4}},
             {{Call::Remove, 4}}, {"remove copy2"}, "template copy1"},
        });
    });

    CoreCheck::Case("removing the template or an element that is not there does nothing", [] {
        RunAll({
            {"the template", kThreeDroppings, {{Call::Remove, 0}}, {}, "template copy1 copy2 copy3"},
            {"a negative index", kThreeDroppings, {{Call::Remove, -1}}, {}, "template copy1 copy2 copy3"},
            {"past the end", kThreeDroppings, {{Call::Remove, 4}}, {}, "template copy1 copy2 copy3"},
            {"far past the end", kThreeDroppings, {{Call::Remove, 99}}, {}, "template copy1 copy2 copy3"},
            {"an element removed before", kThreeDroppings, {{Call::Remove, 2}, {Call::Remove, 2}},
             {"remove copy2"}, "template copy1 - copy3"},
            {"with the template alone", {}, {{Call::Remove, 1}}, {}, "template"},
        });
    });

    // The array remembers each element's x and y. SetX(2, 51.9) places copy2 at 51.9 with y still
    // 46, taken from the template's place when it was created.
    CoreCheck::Case("moving an element keeps the other coordinate exactly as the rules set it", [] {
        RunAll({
            {"x", kThreeDroppings, {{Call::SetX, 2, 51.9f}}, {"place copy2 at 51.9,46"}, "template copy1 copy2 copy3"},
            {"y", kThreeDroppings, {{Call::SetY, 2, 49.5f}}, {"place copy2 at 49,49.5"}, "template copy1 copy2 copy3"},
            {"y, then x", kThreeDroppings, {{Call::SetY, 1, 3.25f}, {Call::SetX, 1, 10.6f}},
             {"place copy1 at 49,3.25", "place copy1 at 10.6,3.25"}, "template copy1 copy2 copy3"},
            {"one element, not the others", kThreeDroppings, {{Call::SetX, 1, 0}, {Call::SetY, 3, 0}},
             {"place copy1 at 0,46", "place copy3 at 49,0"}, "template copy1 copy2 copy3"},
        });
    });

    CoreCheck::Case("showing and sending to the back act on that element alone", [] {
        RunAll({
            {"show", kThreeDroppings, {{Call::Show, 2}}, {"show copy2"}, "template copy1 copy2 copy3"},
            {"back", kThreeDroppings, {{Call::SendToBack, 3}}, {"back copy3"}, "template copy1 copy2 copy3"},
            {"a new dropping, as SpawnPoop lays it", {{Call::Create, 1}},
             {{Call::Create, 2}, {Call::SetY, 2, 50}, {Call::SetX, 2, 52}, {Call::SendToBack, 2}, {Call::Show, 2}},
             {"copy template hidden as copy2", "place copy2 at 49,46", "place copy2 at 49,50", "place copy2 at 52,50",
              "back copy2", "show copy2"},
             "template copy1 copy2"},
        });
    });

    CoreCheck::Case("moving, showing or sending back an element that is not there does nothing", [] {
        const std::vector<Call> removedTwo{{Call::Create, 1}, {Call::Create, 2}, {Call::Create, 3}, {Call::Remove, 2}};
        RunAll({
            {"a removed element", removedTwo,
             {{Call::SetX, 2, 5}, {Call::SetY, 2, 5}, {Call::SendToBack, 2}, {Call::Show, 2}}, {},
             "template copy1 - copy3"},
            {"past the end", removedTwo, {{Call::SetX, 4, 5}, {Call::SetY, 4, 5}, {Call::SendToBack, 4}, {Call::Show, 4}},
             {}, "template copy1 - copy3"},
            {"a negative index", removedTwo,
             {{Call::SetX, -1, 5}, {Call::SetY, -1, 5}, {Call::SendToBack, -1}, {Call::Show, -1}}, {},
             "template copy1 - copy3"},
        });
    });

    // A re-created index starts from the template's place, 49,46, not the 30,20 set before its
    // removal.
    CoreCheck::Case("a removed index is created again fresh from the template", [] {
        RunAll({
            {"in the middle: the old place is forgotten", {{Call::Create, 1}, {Call::Create, 2}, {Call::SetX, 1, 30}, {Call::SetY, 1, 20}, {Call::Remove, 1}},
             {{Call::Create, 1}, {Call::SetY, 1, 5}},
             {"copy template hidden as copy3", "place copy3 at 49,46", "place copy3 at 49,5"}, "template copy3 copy2"},
            {"after all were cleared", {{Call::Create, 1}, {Call::SetX, 1, 30}, {Call::Remove, 1}},
             {{Call::Create, 1}, {Call::SetY, 1, 5}},
             {"copy template hidden as copy2", "place copy2 at 49,46", "place copy2 at 49,5"}, "template copy2"},
        });
    });
    // Finish reports the result of every check above as the exit status.
    return CoreCheck::Finish();
}
