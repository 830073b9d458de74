#include "platform/scripted/scripted_machine.h"

#include <atomic>
#include <cstdlib>
#include <unistd.h>

#include "platform/cp437.h"

namespace platform {
namespace {
constexpr long kMaxPollsWithoutWait = 2'000'000;

std::filesystem::path make_temp_dir() {
    static std::atomic<int> serial{0};
    auto base = std::filesystem::temp_directory_path() /
                ("solvarium-test-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
    std::filesystem::remove_all(base);
    std::filesystem::create_directories(base);
    // The user's own, whatever the umask: programs in it are taken.
    std::filesystem::permissions(base, std::filesystem::perms::owner_all);
    return base;
}
}  // namespace

ScriptedMachine::ScriptedMachine() : dir_(make_temp_dir()) {}

ScriptedMachine::~ScriptedMachine() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
}

void ScriptedMachine::type(std::string_view utf8_text) {
    for (char c : utf8_to_cp437(utf8_text)) key(static_cast<unsigned char>(c));
}

void ScriptedMachine::add(Step step) {
    if (!check_running_) {
        script_.push_back(std::move(step));
        return;
    }
    script_.insert(script_.begin() + static_cast<std::ptrdiff_t>(steps_from_check_), std::move(step));
    ++steps_from_check_;
}

void ScriptedMachine::key(int code) { add(Keys{{code}}); }

void ScriptedMachine::extended(int second_code) { add(Keys{{0, second_code}}); }

void ScriptedMachine::click(int row, int col) { add(Click{row, col, false}); }

void ScriptedMachine::click_with_right_held(int row, int col) { add(Click{row, col, true}); }

void ScriptedMachine::move_mouse(int row, int col) { add(Move{row, col}); }
void ScriptedMachine::turn_wheel(int notches) { add(Wheel{notches}); }

void ScriptedMachine::set_clock(LocalTime t) { add(Clock{t}); }

void ScriptedMachine::check(std::function<void()> at_this_step) { add(Check{std::move(at_this_step)}); }

std::optional<std::string> ScriptedMachine::environment(const std::string& name) const {
    const auto it = environment_variables.find(name);
    return it == environment_variables.end() ? std::nullopt : std::optional<std::string>(it->second);
}

StartResult ScriptedMachine::start_program(const ProgramStart& start) {
    program_starts.push_back(start);
    return on_program_start ? on_program_start(start) : StartResult::ran;
}

bool ScriptedMachine::print(const std::string& bytes) {
    if (!printer.takes_jobs) return false;
    printer.jobs.push_back(bytes);
    return true;
}

void ScriptedMachine::let_time_pass() { add(Pause{}); }

std::optional<SteadyTime> ScriptedMachine::next_minute() const {
    // The scripted clock only moves by script steps; any deadline will do.
    return std::chrono::steady_clock::now() + std::chrono::hours(1);
}

bool ScriptedMachine::take_input(bool block, std::optional<SteadyTime>) {
    if (!block) {
        if (++polls_without_wait_ > kMaxPollsWithoutWait) throw WaitLimitExceeded{};
        return false;
    }
    polls_without_wait_ = 0;
    if (release_pending_) {
        mouse.release(0);
        mouse.release(1);
        release_pending_ = false;
    }
    if (at_every_wait) at_every_wait();
    while (!script_.empty() && std::holds_alternative<Check>(script_.front())) {
        const Check check = std::move(std::get<Check>(script_.front()));
        script_.pop_front();
        check_running_ = true;
        steps_from_check_ = 0;
        check.run();
        check_running_ = false;
    }
    if (script_.empty()) throw ScriptEnded{};
    Step step = std::move(script_.front());
    script_.pop_front();
    if (auto* k = std::get_if<Keys>(&step)) {
        for (int code : k->codes) push_key(code);
    } else if (auto* c = std::get_if<Click>(&step)) {
        mouse.move_to(c->col * 8, c->row * 8);
        if (c->right_held) mouse.press(1);
        mouse.press(0);
        release_pending_ = true;
    } else if (auto* m = std::get_if<Move>(&step)) {
        mouse.move_to(m->col * 8, m->row * 8);
    } else if (auto* w = std::get_if<Wheel>(&step)) {
        mouse.turn_wheel(w->notches);
    } else if (auto* t = std::get_if<Clock>(&step)) {
        clock = t->time;
        return false;  // the deadline passed; no input
    } else if (std::holds_alternative<Pause>(step)) {
        return false;
    }
    return true;
}

}  // namespace platform
