// list and show: the catalogue read out, as lines or as JSON.
#include "shell/catalogue_commands.h"

#include <algorithm>

#include "common/number_format.h"
#include "winkit/info_screen.h"
#include "winkit/screen.h"

namespace {

using catalogue::Entry;
using solver::Description;
using solver::Named;

std::string padded(std::string_view text, int cells) {
    return std::string(text) + std::string(static_cast<std::size_t>(std::max(0, cells - text_width(text))), ' ');
}

std::string json_list(std::span<const std::string_view> texts) {
    std::vector<std::string> items;
    for (const std::string_view t : texts) items.push_back(json_string(t));
    return json_array(items);
}

std::string typed_name(const Named& n) { return catalogue::typed_name(n.name); }

std::string unit_text(std::string_view unit) { return unit == solver::kUnitless ? "(no unit)" : std::string(unit); }

struct QuantityRow {
    const Named* named;
    std::string note;  // "screen default -9.8"
};

// The rows of a table of quantities, in columns.
std::string rows_text(const std::vector<QuantityRow>& rows) {
    int name = 0, symbol = 0, unit = 0;
    for (const QuantityRow& r : rows) {
        name = std::max(name, text_width(typed_name(*r.named)));
        symbol = std::max(symbol, text_width(r.named->symbol));
        unit = std::max(unit, text_width(unit_text(r.named->unit)));
    }
    std::string text;
    for (const QuantityRow& r : rows) {
        std::string line = "  " + padded(typed_name(*r.named), name) + "  " + padded(r.named->symbol, symbol) + "  " +
                           padded(unit_text(r.named->unit), unit) + "  " + std::string(r.named->formula) +
                           (r.note.empty() || r.named->formula.empty() ? "" : "  ") + r.note;
        line.erase(line.find_last_not_of(' ') + 1);
        text += line + "\n";
    }
    return text;
}

std::string default_note(const solver::Prompt* p) {
    if (p == nullptr || !p->given) return {};
    return "(screen default " + c_format("%g", p->given->value) + ")";
}

// The rows of each section of a solver's quantities, with their defaults.
struct Sections {
    explicit Sections(const Description& d) {
        const catalogue::Quantities q = catalogue::quantities_of(d);
        for (const auto& [to, from] : {std::pair{&solvable, &q.solvable}, {&given, &q.given}, {&results, &q.results}})
            for (const catalogue::Listed& c : *from) to->push_back({c.named, default_note(c.prompt)});
    }
    std::vector<QuantityRow> solvable, given, results;
};

std::string show_text(const Entry& e) {
    const Description& d = *e.description;
    std::string text = std::string(e.id) + "\n";
    text += "Topic:    " + e.topic + "\n";
    text += "Title:    " + e.title + "\n";
    for (const std::string_view f : d.formulas) text += "Formula:  " + std::string(f) + "\n";
    const Sections s(d);
    if (!s.solvable.empty()) text += "Solves for any one of these (--for NAME):\n" + rows_text(s.solvable);
    if (!s.given.empty()) text += (s.solvable.empty() ? "Given:\n" : "Also given:\n") + rows_text(s.given);
    if (!s.results.empty()) text += "Results:\n" + rows_text(s.results);
    if (d.formula == nullptr) text += "Nothing to solve: an explanation only.\n";
    if (d.has_info()) {
        text += "Information:\n";
        for (const std::string_view line : info_lines_shown(d.info())) text += "  " + std::string(line) + "\n";
    }
    return text;
}

std::string json_quantities(const std::vector<QuantityRow>& rows) {
    std::vector<std::string> items;
    for (const QuantityRow& r : rows) {
        const Named& n = *r.named;
        items.push_back("{\"name\": " + json_string(n.name) + ", \"symbol\": " + json_string(n.symbol) +
                        ", \"unit\": " + json_string(n.unit) +
                        (n.formula.empty() ? "" : ", \"formula\": " + json_string(n.formula)) + "}");
    }
    return json_array(items);
}

std::string show_json(const Entry& e) {
    const Description& d = *e.description;
    const Sections s(d);
    std::vector<std::string_view> info;
    if (d.has_info()) for (const std::string_view line : info_lines_shown(d.info())) info.push_back(line);
    return "{\"id\": " + json_string(e.id) + ", \"topic\": " + json_string(e.topic) + ", \"title\": " +
           json_string(e.title) + ", \"formulas\": " + json_list(d.formulas) +
           ", \"solves_for\": " + json_quantities(s.solvable) + ", \"given\": " + json_quantities(s.given) +
           ", \"results\": " + json_quantities(s.results) + ", \"information\": " + json_list(info) + "}\n";
}

}  // namespace

CommandLineAnswer usage_error(const std::string& fault) {
    return {kUsageError, "", "solvarium: " + fault + "\nTry 'solvarium --help' for more information.\n"};
}

std::string json_string(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') out += std::string("\\") + c;
        else if (c == '\n') out += "\\n";
        else if (static_cast<unsigned char>(c) < 0x20) out += c_format("\\u%04x", static_cast<unsigned>(c));
        else out += c;
    }
    return out + "\"";
}

const Entry* entry_named(const CommandRequest& r, std::string_view command, std::string& fault) {
    if (r.operands.empty()) {
        fault = std::string(command) + " needs the ID of a solver ('solvarium list' lists them)";
        return nullptr;
    }
    const std::string_view id = r.operands.front();
    if (const Entry* e = catalogue::find(r.entries, id)) return e;
    const std::vector<std::string_view> near = catalogue::closest_ids(r.entries, id);
    fault = "no solver has the ID '" + std::string(id) + "'";
    fault += near.empty() ? " ('solvarium list' lists them)" : "; did you mean " + joined(near, ", ") + "?";
    return nullptr;
}

CommandLineAnswer list_command(const CommandRequest& r) {
    const std::string typed = joined(r.operands, " ");
    const catalogue::WordSearch words(typed);
    std::vector<const Entry*> found;
    for (const Entry* e : catalogue::search(r.entries, words))
        if (!e->id.empty()) found.push_back(e);
    if (found.empty()) {
        std::string why = "solvarium: no solver holds '" + typed + "'";
        if (!words.unsearchable().empty()) why += " (" + joined(words.unsearchable(), " ") + " cannot be searched)";
        return {kRefused, "", why + "\n"};
    }
    if (r.json) {
        std::vector<std::string> items;
        for (const Entry* e : found)
            items.push_back("{\"id\": " + json_string(e->id) + ", \"topic\": " + json_string(e->topic) +
                            ", \"title\": " + json_string(e->title) +
                            ", \"formulas\": " + json_list(e->description->formulas) + "}");
        return {0, "[" + joined(items, ",\n ") + "]\n", ""};
    }
    std::string out;
    int id_cells = 0;
    for (const Entry* e : found) id_cells = std::max(id_cells, text_width(e->id));
    for (const Entry* e : found) {
        std::string line = padded(e->id, id_cells) + "  " + e->topic + " | " + e->title;
        if (!e->description->formulas.empty()) line += " | " + joined(e->description->formulas, "; ");
        out += line + "\n";
    }
    return {0, out, ""};
}

CommandLineAnswer show_command(const CommandRequest& r) {
    std::string fault;
    const Entry* e = entry_named(r, "show", fault);
    if (e == nullptr) return usage_error(fault);
    if (r.operands.size() > 1) return usage_error("show takes one ID, not '" + std::string(r.operands[1]) + "' too");
    return {0, r.json ? show_json(*e) : show_text(*e), ""};
}
