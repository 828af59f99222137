/*
 * Turns one line of text into a call on the stage and a JSON reply. answer() splits off the first
 * word, finds it in kCommands, checks whether an argument belongs there and runs the entry's
 * function, which adds its results to the reply that Call refers to. A command reports failure by
 * throwing std::runtime_error, which becomes an error reply, so the next line can still be carried
 * out.
 */
#include "tools/driver/commands.h"

#include <nlohmann/json.hpp>

#include "platform/core/strings.h"
#include "platform/services/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/view.h"
#include "tools/driver/levels.h"
#include "tools/harness/inspection.h"

namespace hm::driver {
namespace {

using harness::Stage;
using nlohmann::json;

// What a command is given, and where it adds to the answer.
struct Call {
    Stage& stage;
    std::string argument;
    // Holds "ok": true before the command runs; results go beside it.
    json& reply;
};

struct Command {
    // An empty usage means that the command takes no argument, and answer() goes by that.
    std::string_view name, usage;
    // A plain function pointer, so an entry can be a named function or a lambda without captures.
    void (*run)(const Call&);
};

// Splits "tap Play Button" into "tap" and "Play Button". Without a blank, find gives npos, which
// min turns into the length, as substr would throw beyond the end.
std::pair<std::string, std::string> firstWordAndRest(std::string_view text) {
    const size_t blank = std::min(text.find(' '), text.size());
    return {std::string(text.substr(0, blank)), std::string(trim(text.substr(blank)))};
}

double number(std::string_view text, double least) {
    constexpr double kMost = 1e6;
    const auto value = parseDouble(text);
    if (!value || *value < least || *value > kMost)
        throw std::runtime_error(fmt::format("\"{}\" is not a number from {} to {}", text, least, kMost));
    return *value;
}

// Reads "120 300" as x 120 and y 300. Negative values are accepted, so a point may lie off the
// screen.
Vec2 point(std::string_view text) {
    const auto [x, y] = firstWordAndRest(text);
    return {number(x, -1e6), number(y, -1e6)};
}

void tree(const Call& call) {
    call.reply["scene"] = harness::sceneName();
    json& objects = call.reply["objects"] = json::array();
    // Rounds to hundredths, 12.3456 to 12.35, as a double, since a float would bring a tail of
    // stray digits into the JSON.
    const auto tidy = [](float pixels) { return std::round(pixels * 100.0) / 100; };
    for (const Sighting& seen : sightScreen(Offscreen::Include)) {
        const Rect bounds = seen.toPixels.bounds(seen.rect);
        json entry{{"name", seen.node->name},      {"path", seen.node->path()},
                   {"x", tidy(bounds.centre().x)}, {"y", tidy(bounds.centre().y)},
                   {"w", tidy(bounds.width())},    {"h", tidy(bounds.height())}};
        if (const Text* label = seen.node->get<Text>()) entry["text"] = label->text;
        if (const Button* button = seen.node->get<Button>()) entry["button"] = button->accepts();
        objects.push_back(std::move(entry));
    }
}

void get(const Call& call) {
    const auto value = settings().get(call.argument);
    // The setting can hold one of several types, and visit gives the JSON the type it finds. A key
    // without a value answers null.
    call.reply["value"] = value ? std::visit([](const auto& held) { return json(held); }, *value) : json();
}

// The JSON form picks the stored type: 3 goes in as an int and 3.5 as a float. A whole number too
// large for an int, such as 3000000000, differs from its own conversion to int and so is stored as
// a float.
void set(const Call& call) {
    const auto [key, text] = firstWordAndRest(call.argument);
    // With exceptions off, text that is not JSON gives a discarded value, which fits none of the
    // tests below and ends in the throw. A string therefore needs its quotes.
    const json value = json::parse(text, nullptr, false);
    if (value.is_null())
        settings().erase(key);
    else if (value.is_string())
        settings().setString(key, value.get<std::string>());
    else if (value.is_number_integer() && value.get<double>() == value.get<int>())
        settings().setInt(key, value.get<int>());
    else if (value.is_number())
        settings().setFloat(key, value.get<float>());
    else
        throw std::runtime_error("a stored value is a JSON number, a string or null");
    settings().commit();
}

void events(const Call& call) {
    json& list = call.reply["events"] = json::array();
    for (const auto& event : call.stage.events().take()) {
        // The details become the entry itself; kind and name are set afterwards, so they win over
        // details with the same keys.
        json& entry = list.emplace_back(event.details);
        entry["kind"] = event.kind;
        entry["name"] = event.name;
    }
}

void date(const Call& call) {
    const auto time = parseLocalTime(call.argument);
    if (!time) throw std::runtime_error("a date is written YYYY-MM-DDTHH:MM:SS");
    call.stage.recording.now = *time;
}

// quit does nothing here: it needs an entry to be answered like the others, and the loop in main
// then ends the run.
constexpr Command kCommands[] = {
    {"wait", "SECONDS", [](const Call& call) { call.stage.wait(number(call.argument, 0)); }},
    {"down", "X Y", [](const Call& call) { call.stage.down(point(call.argument)); }},
    {"move", "X Y", [](const Call& call) { call.stage.move(point(call.argument)); }},
    {"up", "", [](const Call& call) { call.stage.up(); }},
    {"tap", "NAME", [](const Call& call) { call.stage.tap(call.argument); }},
    {"type", "TEXT", [](const Call& call) { call.stage.type(call.argument); }},
    {"back", "", [](const Call& call) { call.stage.back(); }},
    {"pause", "", [](const Call& call) { call.stage.pause(); }},
    {"resume", "", [](const Call& call) { call.stage.resume(); }},
    {"open", "SCENE", [](const Call& call) { call.stage.open(call.argument); }},
    {"tree", "", tree},
    {"get", "KEY", get},
    {"set", "KEY JSON", set},
    {"events", "", events},
    {"date", "YYYY-MM-DDTHH:MM:SS", date},
    {"shot", "FILE", [](const Call& call) { call.stage.shot(call.argument); }},
    {"levels", "GAME", [](const Call& call) { call.reply["levels"] = levelsOf(call.argument); }},
    {"quit", "", [](const Call&) {}},
};

}  // namespace

std::string answer(Stage& stage, std::string_view line) {
    json reply{{"ok", true}};
    try {
        const auto [name, argument] = firstWordAndRest(line);
        const auto command = std::ranges::find(kCommands, name, &Command::name);
        if (command == std::end(kCommands))
            throw std::runtime_error(fmt::format("unknown command \"{}\"", name));
        // Refuses both a bare "tap" and "back now"; what the argument says is left to the command.
        if (argument.empty() != command->usage.empty())
            throw std::runtime_error(fmt::format("usage: {} {}", name, command->usage));
        command->run({stage, argument, reply});
    } catch (const std::runtime_error& error) {
        // Replaces the whole reply, so nothing that the command added before it failed is left in
        // it.
        reply = {{"ok", false}, {"error", error.what()}};
    }
    // An indent of -1 keeps the reply on one line. Invalid UTF-8 is replaced, because the default
    // handler would throw, and this line is outside the try block.
    return reply.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::string commandSummary() {
    std::string summary = "Commands:";
    for (const Command& command : kCommands) summary += fmt::format("\n  {} {}", command.name, command.usage);
    return summary;
}

}  // namespace hm::driver
