#pragma once

#include <optional>
#include <utility>

// When the stage tells assistive technology what changed, the same in every skin: the first
// view is only taken note of; afterwards a view that differs from the last one told is news,
// and a view that does not (a walking tick that only moves the pet) is none. The news says
// whether the description changed, whether the bubble's words came or went, and which words
// are to be announced: new ones while the bubble shows, once per change. Each skin raises its
// own platform's events for it, in its own order. `View` is a BasicStageView.
template <class View>
class BasicStageNarrator {
public:
    using Text = decltype(std::declval<const View&>().Speech());

    struct News {
        bool descriptionChanged = false;
        // The words showed and now do not, or the other way round.
        bool speechComesOrGoes = false;
        // `saying` is to be announced: new words, in place of `said`.
        bool announcesSpeech = false;
        Text said;
        Text saying;
    };

    // What to tell of `now`, or nothing: for the first view, and for one like the last.
    std::optional<News> Take(const View& now)
    {
        if (told == now)
            return std::nullopt;
        const std::optional<View> before = std::exchange(told, now);
        if (!before)
            return std::nullopt;
        return Between(*before, now);
    }

    // The next view is taken as the first.
    void Forget() { told.reset(); }

private:
    static News Between(const View& before, const View& now)
    {
        News news;
        news.descriptionChanged = before.Description() != now.Description();
        news.said = before.Speech();
        news.saying = now.Speech();
        news.speechComesOrGoes = None(news.said) != None(news.saying);
        news.announcesSpeech = news.said != news.saying && !None(news.saying);
        return news;
    }

    // Every skin's text compares equal to its empty text when it holds no words.
    static bool None(const Text& words) { return words == Text(); }

    std::optional<View> told;
};
