#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

// The droppings' control array, picPoop, the way the rules count on it: element 0 is the hidden
// template every dropping is copied from; further elements are created and removed by index, and
// a removed element reads as null until the trailing ones are gone, so that ClearPoop, which takes
// the count once before removing 1 to last, sees the same count throughout. Creating or removing
// the template, or any call on an element that is not there, does nothing: a rule's call on a
// missing control must not bring the pet down. Each element keeps its place exactly as the rules
// set it, because the skin sits the picture on whole pixels and setting x must not round the y
// already set. What a picture is, and what copying, deleting, placing, stacking and showing one
// mean, is the skin's, given as PictureActions.
template <class Picture>
class PoopControlArray {
public:
    struct PictureActions {
        std::function<Picture*(const Picture& original)> copyHidden; // shows what `original` shows
        std::function<void(Picture& picture)> remove;
        std::function<void(Picture& picture, float x, float y)> place;
        std::function<void(Picture& picture)> sendToBack; // behind every other control on the stage
        std::function<void(Picture& picture)> show;
    };

    explicit PoopControlArray(PictureActions pictureActions)
        : actions(std::move(pictureActions))
    {
    }

    // Element 0, which the skin made and keeps hidden, placed at its designed place.
    void SetTemplate(Picture& picture, float x, float y)
    {
        if (elements.empty()) {
            elements.push_back(nullptr);
            places.emplace_back();
        }
        elements[0] = &picture;
        places[0] = {x, y};
        actions.place(picture, x, y);
    }

    // Read like the array it stands for: the number of elements, template and removed ones
    // included, and each element (null where removed).
    std::size_t size() const { return elements.size(); }
    Picture* operator[](std::size_t index) const { return elements[index]; }

    // Element `index` as a hidden copy of the template at the template's place; a gap below it
    // reads as removed elements.
    void Create(int index)
    {
        if (index <= 0 || elements.empty() || Element(index) != nullptr)
            return;
        const auto slot = static_cast<std::size_t>(index);
        if (slot >= elements.size()) {
            elements.resize(slot + 1, nullptr);
            places.resize(slot + 1);
        }
        Picture* copy = actions.copyHidden(*elements[0]);
        elements[slot] = copy;
        places[slot] = places[0];
        actions.place(*copy, places[0].x, places[0].y);
    }

    void Remove(int index)
    {
        Picture* dropping = index > 0 ? Element(index) : nullptr;
        if (dropping == nullptr)
            return;
        actions.remove(*dropping);
        elements[static_cast<std::size_t>(index)] = nullptr;
        while (elements.size() > 1 && elements.back() == nullptr) {
            elements.pop_back();
            places.pop_back();
        }
    }

    void SetX(int index, float x)
    {
        if (Picture* dropping = Element(index)) {
            Place& place = places[static_cast<std::size_t>(index)];
            place.x = x;
            actions.place(*dropping, place.x, place.y);
        }
    }

    void SetY(int index, float y)
    {
        if (Picture* dropping = Element(index)) {
            Place& place = places[static_cast<std::size_t>(index)];
            place.y = y;
            actions.place(*dropping, place.x, place.y);
        }
    }

    void SendToBack(int index)
    {
        if (Picture* dropping = Element(index))
            actions.sendToBack(*dropping);
    }

    void Show(int index)
    {
        if (Picture* dropping = Element(index))
            actions.show(*dropping);
    }

    // Null for a removed element and for an index the array does not have.
    Picture* Element(int index) const
    {
        const auto slot = static_cast<std::size_t>(index);
        return index >= 0 && slot < elements.size() ? elements[slot] : nullptr;
    }

private:
    struct Place {
        float x = 0;
        float y = 0;
    };

    PictureActions actions;
    std::vector<Picture*> elements;
    std::vector<Place> places;
};
