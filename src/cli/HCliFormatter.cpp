/*
 * Lays out CLI11 help text for the pl46 commands by overriding the formatter's hooks. make_help
 * builds a command's page in this order: usage line, description, arguments, option groups,
 * subcommands, then footer. In All mode (--help-all), make_subcommands turns each direct
 * subcommand into a block through make_expanded; the Sub mode of make_help produces the same
 * block. UsageOf builds both the usage line and the block headings, so the two always list options
 * and arguments alike.
 */
#include "HCliFormatter.h"

namespace {

// Indents every line of text by two spaces.
std::string Indented(const std::string& text) {
    std::string result;
    bool lineStart = true;
    // A line gets its two spaces only once it holds a character other than the line break, so
    // empty lines stay empty: "a\n\nb" becomes "  a\n\n  b".
    for (const char c : text) {
        if (lineStart && c != '\n') {
            result += "  ";
        }
        result += c;
        lineStart = c == '\n';
    }
    return result;
}

} // namespace

// Renames CLI11's labels and widens the name column to 24 characters for every page this formatter
// makes.
HCliFormatter::HCliFormatter() {
    label("Positionals", "Arguments");
    label("REQUIRED", "(required)");
    column_width(24);
}

std::string HCliFormatter::FullName(const CLI::App& app) {
    std::string name = app.get_name();
    // Prepends each parent's name up to the root, so the name of a subcommand two levels down
    // reads "root mid leaf".
    for (const CLI::App* parent = app.get_parent(); parent; parent = parent->get_parent()) {
        name = parent->get_name() + " " + name;
    }
    return name;
}

std::string HCliFormatter::make_help(const CLI::App* app, std::string name,
                                     CLI::AppFormatMode mode) const {
    // In Sub mode a whole page is not wanted, only the subcommand's block.
    if (mode == CLI::AppFormatMode::Sub) {
        return make_expanded(app);
    }
    return make_usage(app, name) + make_description(app) + make_positionals(app) +
           make_groups(app, mode) + make_subcommands(app, mode) + "\n" + make_footer(app);
}

std::string HCliFormatter::make_usage(const CLI::App* app, std::string name) const {
    return get_label("Usage") + ": " + UsageOf(*app, name) + "\n";
}

std::string HCliFormatter::UsageOf(const CLI::App& app, const std::string& name) const {
    std::string usage = name;
    bool optional = false;
    // The first pass lists each required named option as "NAME TYPE". All optional ones fold into
    // a single trailing " [OPTIONS]". The help flags are skipped, so they alone never add
    // [OPTIONS].
    for (const CLI::Option* option : app.get_options()) {
        const bool help = option == app.get_help_ptr() || option == app.get_help_all_ptr();
        if (option->get_positional() || help) {
            continue;
        }
        if (option->get_required()) {
            usage += " " + option->get_name() + " " + option->get_type_name();
        } else {
            optional = true;
        }
    }
    // The second pass adds the positionals after the options, in declaration order.
    for (const CLI::Option* option : app.get_options()) {
        if (option->get_positional()) {
            usage += " " + make_option_usage(option);
        }
    }
    if (!app.get_subcommands({}).empty()) {
        usage += " COMMAND";
    }
    return usage + (optional ? " [OPTIONS]" : "");
}

std::string HCliFormatter::make_subcommands(const CLI::App* app, CLI::AppFormatMode mode) const {
    // Only All mode expands the subcommands; every other mode keeps CLI11's plain list.
    if (mode != CLI::AppFormatMode::All) {
        return CLI::Formatter::make_subcommands(app, mode);
    }
    std::string text;
    for (const CLI::App* sub : app->get_subcommands({})) {
        text += make_expanded(sub);
    }
    return text;
}

std::string HCliFormatter::make_expanded(const CLI::App* sub) const {
    // The trailing colon over indented lines makes the block a subsection of
    // the manual page.
    std::string text = "\n" + UsageOf(*sub, FullName(*sub)) + ":\n";
    text += Indented(make_description(sub));
    std::string options;
    for (const CLI::Option* option : sub->get_options()) {
        // Positionals are listed with the options here; the second argument tells make_option
        // which kind each one is.
        if (option != sub->get_help_ptr() && option != sub->get_help_all_ptr()) {
            options += make_option(option, option->get_positional());
        }
    }
    if (!options.empty()) {
        text += "\n" + options;
    }
    const std::string footer = make_footer(sub);
    // An empty footer adds nothing, so a block without notes gets no stray blank line.
    if (!footer.empty()) {
        text += "\n" + Indented(footer);
    }
    return text;
}
