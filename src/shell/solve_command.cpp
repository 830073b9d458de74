// solve: the values from NAME=VALUE arguments, the solver's own formula,
// and its result lines as the screen writes them, or its refusal.
#include <algorithm>
#include <charconv>
#include <cmath>

#include "common/number_format.h"
#include "common/program_values.h"
#include "shell/catalogue_commands.h"
#include "shell/written_lines.h"
#include "solver/result_line.h"
#include "solver/steps.h"
#include "winkit/message.h"

namespace {

using catalogue::Entry;
using catalogue::Given;
using catalogue::typed_name;
using solver::Description;
using solver::Named;
using solver::ResultLine;
using solver::Solved;

std::string names_of(const std::vector<const Named*>& quantities) {
    std::vector<std::string> names;
    for (const Named* n : quantities) names.push_back(typed_name(n->name));
    return joined(names, ", ");
}

// The name --for takes for the unknown of this slot: its quantity's, or its menu item's.
std::string unknown_name(const Description& d, std::size_t slot) {
    const Named* n = catalogue::named(d.inputs, slot);
    return typed_name(n ? n->name : d.menu->items[slot]);
}

std::string json_number(double value) {
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc{} ? std::string(buffer, end) : "null";
}

// A value as the entry fields take it: a number and nothing else, within a double.
struct TypedValue {
    double value = 0.0;
    std::string fault;
};

TypedValue typed_value(std::string_view name, std::string_view text) {
    const std::string what = "the value of " + std::string(name) + ", '" + std::string(text) + "',";
    if (text.empty() || number_prefix_length(text) != text.size()) return {0.0, what + " is not a number"};
    const double value = c_atof(text);
    const std::string_view digits = text.substr(0, text.find_first_of("eE"));
    const bool tiny_lost = value == 0.0 && digits.find_first_of("123456789") != std::string_view::npos;
    if (!std::isfinite(value) || tiny_lost) return {0.0, what + " is out of range of a double"};
    return {value, ""};
}

// A named result's unit as a result line writes it, behind the number.
std::string unit_behind(const Named& n) { return n.unit == solver::kUnitless ? "" : " " + std::string(n.unit); }

// A result and what it is.
struct ShownResult {
    std::string line;  // as the screen writes it
    std::string label;
    const Named* named;
    std::string unit;
    std::optional<double> value;  // none where the screen writes a word
    std::string word;
};

// The value, or the word the screen writes in its place.
void take_value(ShownResult& r, double v) {
    if (std::isfinite(v)) r.value = v;
    else r.word = kNotFiniteText;
}

struct Solving {
    const Entry& entry;
    const Description& d;
    std::optional<std::size_t> unknown;  // the choice, where the solver has one
    std::vector<Given> given;
    solver::Values x{};
    std::vector<bool> asked, defaulted;  // by given value
};

// The lines of the answer; the unknown's own line, where it has one, first.
struct AnswerLine {
    ResultLine line;
    bool own;  // the unknown's line, named by the unknown
};

std::vector<AnswerLine> lines_of(const Solving& s) {
    std::vector<AnswerLine> lines;
    if (s.unknown) {
        const std::vector<ResultLine> all = solver::answer_lines(s.d, catalogue::solvable(s.d)[*s.unknown]);
        for (std::size_t i = 0; i < all.size(); ++i) lines.push_back({all[i], i == 0});
    } else {
        for (const ResultLine& l : s.d.results) lines.push_back({l, false});
    }
    // A line with no place on the screen is no line of the answer.
    std::erase_if(lines, [](const AnswerLine& a) { return a.line.row == 0 && a.line.label.empty() && a.line.unit.empty(); });
    return lines;
}

std::vector<ShownResult> results_of(const Solving& s, const Solved& solved, bool& by_zero) {
    std::vector<ShownResult> shown;
    const auto add = [&](std::string_view label, const Named* named, std::string_view unit, std::size_t slot) {
        ShownResult r{"", std::string(trimmed(label, ":=")), named, std::string(named ? named->unit : trimmed(unit)),
                      std::nullopt, ""};
        if (!solved.has(slot)) {
            by_zero = true;
            r.word = std::string(kDivideByZeroText);
        } else {
            r.line = result_text(label, solved.results[slot], unit);
            take_value(r, solved.results[slot]);
        }
        shown.push_back(std::move(r));
    };
    const std::vector<AnswerLine> lines = lines_of(s);
    for (const auto& [line, own] : lines) {
        if ((solved.left_out & (1u << line.slot)) != 0) continue;
        const Named* named = own ? catalogue::named(s.d.inputs, *s.unknown) : catalogue::named(s.d.outputs, line.slot);
        if (line.written_by == nullptr || !solved.has(line.slot)) {
            add(line.label, named, line.unit, line.slot);
            continue;
        }
        // A result the screen writes in a form of its own: its rows as the
        // screen has them, and for JSON each named result of the form.
        for (std::string& row : written_lines(line, solved))
            shown.push_back({std::move(row), "", nullptr, "", std::nullopt, ""});
        for (const Named& n : s.d.outputs)
            if (n.slot != line.slot && solved.has(n.slot)) {
                shown.push_back({"", std::string(n.name), &n, std::string(n.unit), std::nullopt, ""});
                take_value(shown.back(), solved.results[n.slot]);
            }
    }
    if (lines.empty())
        for (const Named& n : s.d.outputs)
            if ((solved.left_out & (1u << n.slot)) == 0) add(std::string(n.name) + " :", &n, unit_behind(n), n.slot);
    return shown;
}

std::string refusal_text(const Solved& solved) {
    std::string text;
    for (int i = 0; i < solved.by_zero_boxes && i < 1; ++i) text += std::string(kDivideByZeroText) + "\n";
    for (const std::string_view message : {solved.message, solved.boxed_message})
        if (!message.empty()) text += std::string(message) + "\n";
    return text;
}

std::string json_answer(const Solving& s, const std::vector<ShownResult>& results) {
    std::vector<std::string> inputs, shown;
    for (std::size_t i = 0; i < s.given.size(); ++i) {
        const Given& g = s.given[i];
        if (g.named == nullptr || !s.asked[i]) continue;
        inputs.push_back("{\"name\": " + json_string(g.named->name) + ", \"symbol\": " + json_string(g.named->symbol) +
                         ", \"value\": " + json_number(s.x[g.slot]) + ", \"unit\": " + json_string(g.named->unit) +
                         (s.defaulted[i] ? ", \"default\": true" : "") + "}");
    }
    for (const ShownResult& r : results) {
        if (!r.value && r.word.empty()) continue;  // a row of a result in its own form
        shown.push_back("{\"label\": " + json_string(r.label) +
                        ", \"name\": " + json_string(r.named ? r.named->name : r.label) +
                        ", \"symbol\": " + json_string(r.named ? r.named->symbol : "") +
                        ", \"value\": " + (r.value ? json_number(*r.value) : "null") +
                        (r.word.empty() ? "" : ", \"note\": " + json_string(r.word)) +
                        ", \"unit\": " + json_string(r.unit) + "}");
    }
    return "{\"id\": " + json_string(s.entry.id) +
           (s.unknown ? ", \"solved_for\": " + json_string(unknown_name(s.d, *s.unknown)) : "") +
           ", \"inputs\": " + json_array(inputs) + ", \"results\": " + json_array(shown) + "}\n";
}

// The values given, checked and put in their slots as the screen's prompts
// would take them; an empty text when they all are.
std::string take_values(Solving& s, std::span<const std::string_view> assignments, std::string& refusal) {
    std::vector<const Named*> accepted;
    for (const Given& g : s.given)
        if (g.named != nullptr) accepted.push_back(g.named);
    std::vector<std::optional<double>> typed(s.given.size());
    const std::string id(s.entry.id);
    for (const std::string_view a : assignments) {
        const std::size_t equals = a.find('=');
        if (equals == std::string_view::npos || equals == 0)
            return "'" + std::string(a) + "' is not NAME=VALUE (" + id + " takes " + names_of(accepted) + ")";
        const std::string_view name = a.substr(0, equals);
        const Named* n = catalogue::quantity_named(accepted, name);
        if (n == nullptr) {
            const Named* solved_for = s.unknown ? catalogue::named(s.d.inputs, *s.unknown) : nullptr;
            if (solved_for != nullptr && catalogue::quantity_named({&solved_for, 1}, name) != nullptr)
                return std::string(name) + " is what " + id + " solves for here; it takes " + names_of(accepted);
            return "no quantity '" + std::string(name) + "' in " + id + "; it takes " + names_of(accepted);
        }
        const std::size_t at = static_cast<std::size_t>(std::ranges::find(s.given, n, &Given::named) - s.given.begin());
        if (typed[at]) return typed_name(n->name) + " is given twice";
        const TypedValue v = typed_value(typed_name(n->name), a.substr(equals + 1));
        if (!v.fault.empty()) return v.fault;
        typed[at] = v.value;
    }
    std::vector<std::string> missing;
    s.asked.assign(s.given.size(), true);
    s.defaulted.assign(s.given.size(), false);
    for (std::size_t i = 0; i < s.given.size(); ++i) {
        const Given& g = s.given[i];
        const solver::Prompt* p = g.prompt;
        const std::string name = g.named ? typed_name(g.named->name) : std::string(trimmed(p->text, ":"));
        if (p != nullptr && p->asked_when != nullptr && !p->asked_when(s.x)) {
            if (typed[i]) return name + " is not used with these values";
            s.asked[i] = false;
            continue;
        }
        double& value = s.x[g.slot];
        if (typed[i]) {
            value = *typed[i];
            // A field whose zero takes its default takes it here too.
            if (p != nullptr && p->given && p->given->when != solver::DefaultWhen::empty && value == 0.0) {
                value = p->given->value;
                s.defaulted[i] = true;
            }
        } else {
            // A command gives every value: a default the screen offers on an
            // empty Enter is named, never assumed behind the user's back.
            std::string about = g.named ? std::string(g.named->unit) : "";
            if (p != nullptr && p->given)
                about += (about.empty() ? "" : ", ") + ("the screen offers " + c_format("%g", p->given->value));
            missing.push_back(name + (about.empty() ? "" : " [" + about + "]"));
            continue;
        }
        if (p != nullptr && p->fold_sign && value < 0.0) value = -value;
        if (p != nullptr && p->within != nullptr && refusal.empty() && !(value > p->within->low && value < p->within->high))
            refusal = std::string(value >= p->within->high ? p->within->too_high : p->within->too_low) + "\n";
    }
    if (missing.empty()) return {};
    return std::string(missing.size() == 1 ? "missing value: " : "missing values: ") + joined(missing, ", ") +
           " (give NAME=VALUE)";
}

// The unknown --for names, or a usage error.
std::optional<std::size_t> chosen_unknown(const Description& d, const CommandRequest& r, std::string& fault) {
    const std::span<const solver::Quantity> choices = catalogue::solvable(d);
    const std::string id(r.operands.front());
    if (choices.empty()) {
        if (r.unknown) fault = id + " solves for its results only; --for does not apply";
        return std::nullopt;
    }
    std::vector<std::string> names;
    for (std::size_t i = 0; i < choices.size(); ++i) names.push_back(unknown_name(d, i));
    const std::string offered = joined(names, ", ");
    if (!r.unknown) {
        fault = id + " solves for one of " + offered + ": name it with --for";
        return std::nullopt;
    }
    const std::optional<std::size_t> unknown = catalogue::unknown_named(d, *r.unknown);
    if (!unknown) fault = "--for " + std::string(*r.unknown) + ": " + id + " solves for one of " + offered;
    return unknown;
}

}  // namespace

CommandLineAnswer solve_command(const CommandRequest& r) {
    std::string fault;
    const Entry* e = entry_named(r, "solve", fault);
    if (e == nullptr) return usage_error(fault);
    const Description& d = *e->description;
    if (d.formula == nullptr) return usage_error(std::string(e->id) + " is an explanation with nothing to solve (see 'solvarium show " + std::string(e->id) + "')");
    const std::optional<std::size_t> unknown = chosen_unknown(d, r, fault);
    if (!fault.empty()) return usage_error(fault);
    Solving s{*e, d, unknown, catalogue::values_given(d, unknown.value_or(0)), {}, {}, {}};
    std::string refusal;
    fault = take_values(s, std::span(r.operands).subspan(1), refusal);
    if (!fault.empty()) return usage_error(fault);
    if (!refusal.empty()) return {kRefused, "", refusal};

    const Solved solved = d.formula(unknown.value_or(0), s.x);
    if (solved.refused()) return {kRefused, "", refusal_text(solved)};
    program().decimal_digits = r.digits;
    bool by_zero = false;
    const std::vector<ShownResult> results = results_of(s, solved, by_zero);
    const int status = by_zero ? kRefused : 0;
    const std::string errors = by_zero ? std::string(kDivideByZeroText) + "\n" : "";
    if (r.json) return {status, json_answer(s, results), errors};
    std::string out;
    for (const ShownResult& shown : results)
        if (!shown.line.empty()) out += shown.line + "\n";
    return {status, out, errors};
}
