#pragma once

#include <optional>
#include <string_view>

// Whether a closing pet writes its "Always on top" choice. Several pets may run at once over one
// store, and each writes its choice the moment it is made; a pet that closes later must not put
// back the value it loaded over another pet's newer choice. So at closing a pet writes only what
// the store does not already hold from it: a choice of this run that the store refused when it
// was made, or any choice where the store holds nothing a pet writes (no value, or text such as
// "spoilt" that neither pet chose).
class AlwaysOnTopChoice {
public:
    // The choice read from the store at start (its default where the store held none).
    void Loaded(bool on);
    // A choice made in this run, and whether the store took it at once.
    void Chosen(bool on, bool stored);
    // At closing, with the pet's choice and the store's text now (nothing where it holds none).
    bool StoreAtClosing(bool on, std::optional<std::string_view> storedNow) const;

private:
    // What this pet last knew the store to hold from it: what it loaded, or what it last stored.
    bool known = false;
};
