#include "topics/catalogue.h"

#include <algorithm>

#include "common/number_format.h"

namespace catalogue {
namespace {

using solver::Description;
using solver::Named;

// "> PHYSICS - LEVEL 1 <" names the topic PHYSICS - LEVEL 1 on its screen.
std::string topic_name(const TopicMenu& menu) {
    const std::string_view name = trimmed(menu.section_title, "<>");
    return std::string(name.empty() ? menu.id : name);
}

// "*Newtons Second Law": the '*' marks an information screen.
std::string item_title(std::string_view item_text) { return std::string(trimmed(item_text, "*")); }

// A name as typed on a command line: lower case, '-' and '_' for blanks.
std::string spelt(std::string_view text) {
    std::string out = c_lower(trimmed(text));
    for (char& c : out)
        if (c == '-' || c == '_') c = ' ';
    return out;
}

// What a search looks through.
std::string searched_text(const Entry& entry) {
    const Description& d = *entry.description;
    std::string text = entry.topic + "\n" + entry.title + "\n" + std::string(entry.id);
    for (std::string_view f : d.formulas) text += "\n" + std::string(f);
    for (std::span<const Named> table : {d.inputs, d.outputs})
        for (const Named& n : table) text += "\n" + std::string(n.name) + " " + std::string(n.symbol) + " " + std::string(n.formula);
    return text;
}

bool same_words(std::string_view text, std::string_view typed) {
    return !trimmed(text).empty() && spelt(text) == spelt(typed);
}

}  // namespace

std::string typed_name(std::string_view name) {
    std::string typed = c_lower(trimmed(name));
    std::ranges::replace(typed, ' ', '-');
    return typed;
}

std::vector<Entry> entries_of(std::span<const TopicMenu* const> menus) {
    std::vector<Entry> entries;
    std::vector<const Description*> seen;
    const auto add = [&](const TopicMenu& menu, std::string title, const Description* d) {
        if (d == nullptr || std::ranges::find(seen, d) != seen.end()) return;
        seen.push_back(d);
        if (title.empty()) title = std::string(d->title.empty() ? d->subject : d->title);
        entries.push_back({topic_name(menu), menu.id, std::move(title), d->id, d});
    };
    for (const TopicMenu* menu : menus) {
        for (const TopicItem& item : menu->items)
            if (item.action == TopicAction::solve) add(*menu, item_title(item.text), item.solver);
        for (const Description* d : menu->also_described) add(*menu, "", d);
    }
    return entries;
}

const Entry* find(std::span<const Entry> entries, std::string_view id) {
    const auto at = std::ranges::find_if(entries, [id](const Entry& e) { return !e.id.empty() && e.id == id; });
    return at == entries.end() ? nullptr : &*at;
}

std::vector<std::string_view> closest_ids(std::span<const Entry> entries, std::string_view id, std::size_t count) {
    struct Near {
        std::size_t distance;
        std::string_view id;
    };
    const std::string typed = c_lower(id);
    std::vector<Near> near;
    for (const Entry& e : entries) {
        if (e.id.empty()) continue;
        // The part after the topic counts alone too: "newton" is near "physics1.newton".
        const std::string_view own = e.id.substr(e.id.find('.') + 1);
        near.push_back({std::min(edits(typed, e.id), edits(typed, own)), e.id});
    }
    std::ranges::stable_sort(near, {}, &Near::distance);
    std::vector<std::string_view> ids;
    if (near.empty()) return ids;
    // The nearest, and those one edit further, unless that is most of the ID.
    const std::size_t within = std::min(near.front().distance + 1, std::max<std::size_t>(2, typed.size() / 3));
    for (const Near& n : near)
        if (ids.size() < count && n.distance <= within) ids.push_back(n.id);
    return ids;
}

std::vector<const Entry*> search(std::span<const Entry> entries, const WordSearch& words) {
    std::vector<const Entry*> found;
    for (const Entry& e : entries)
        if (words.finds_in(searched_text(e))) found.push_back(&e);
    return found;
}

const Named* named(std::span<const Named> names, std::size_t slot) {
    const auto at = std::ranges::find(names, slot, &Named::slot);
    return at == names.end() ? nullptr : &*at;
}

const Named* quantity_named(std::span<const Named* const> among, std::string_view typed) {
    for (const Named* n : among)
        if (same_words(n->name, typed) || (!n->symbol.empty() && n->symbol == typed)) return n;
    const auto spelt_symbol = [](std::string_view text) {
        std::string letters;
        for (const Word& w : words_of(text))
            if (!w.product) letters += w.folded;
        return letters;
    };
    const std::string wanted = spelt_symbol(typed);
    if (wanted.empty()) return nullptr;
    const Named* found = nullptr;
    for (const Named* n : among) {
        if (n->symbol.empty() || spelt_symbol(n->symbol) != wanted) continue;
        if (found != nullptr) return nullptr;  // "t" could be t or T
        found = n;
    }
    return found;
}

std::span<const solver::Quantity> solvable(const Description& d) {
    if (d.menu == nullptr) return {};
    return d.quantities.first(std::min(d.quantities.size(), d.menu->items.size()));
}

std::optional<std::size_t> unknown_named(const Description& d, std::string_view typed) {
    const std::size_t count = solvable(d).size();
    for (std::size_t slot = 0; slot < count; ++slot)
        if (same_words(d.menu->items[slot], typed)) return slot;
    std::vector<const Named*> quantities;
    for (std::size_t slot = 0; slot < count; ++slot)
        if (const Named* n = named(d.inputs, slot)) quantities.push_back(n);
    if (const Named* n = quantity_named(quantities, typed)) return n->slot;
    return std::nullopt;
}

std::vector<Given> values_given(const Description& d, std::optional<std::size_t> unknown) {
    std::vector<Given> given;
    const std::span<const solver::Quantity> quantities = solvable(d);
    if (unknown && d.asks_partner_only) {
        const solver::Prompt& p = quantities[*unknown].prompt;
        return {{p.slot, &p, named(d.inputs, p.slot)}};
    }
    for (std::size_t i = 0; unknown && i < quantities.size(); ++i)
        if (i != *unknown) given.push_back({i, &quantities[i].prompt, named(d.inputs, i)});
    for (const solver::Prompt& p : d.prompts) given.push_back({p.slot, &p, named(d.inputs, p.slot)});
    // The screen asks from the top down.
    if (!quantities.empty()) std::ranges::stable_sort(given, {}, [](const Given& g) { return g.prompt->row; });
    for (const Named& n : d.inputs) {
        const bool a_quantity = n.slot < quantities.size();
        if (!a_quantity && std::ranges::find(given, n.slot, &Given::slot) == given.end())
            given.push_back({n.slot, nullptr, &n});
    }
    return given;
}

Quantities quantities_of(const Description& d) {
    Quantities q;
    const std::span<const solver::Quantity> choices = solvable(d);
    for (std::size_t slot = 0; slot < choices.size(); ++slot)
        if (const Named* n = named(d.inputs, slot)) q.solvable.push_back({n, &choices[slot].prompt});
    for (const Given& g : values_given(d, std::nullopt))
        if (g.named != nullptr && g.slot >= choices.size()) q.given.push_back({g.named, g.prompt});
    for (const Named& n : d.outputs) q.results.push_back({&n, nullptr});
    return q;
}

}  // namespace catalogue
