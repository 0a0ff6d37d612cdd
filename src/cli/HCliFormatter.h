#pragma once

#include <CLI/CLI.hpp>
#include <string>

// The help layout of pl46: the usage line first, naming the options a
// command cannot do without and its arguments, then what it does, its
// arguments and options, and the notes that follow. The help of every
// command (--help-all) gives each command a block headed by its usage line;
// the manual page is made from that text.
class HCliFormatter final : public CLI::Formatter {
  public:
    HCliFormatter();

    // "pl46 upload" for the upload subcommand of pl46.
    static std::string FullName(const CLI::App& app);

    std::string make_help(const CLI::App* app, std::string name,
                          CLI::AppFormatMode mode) const override;
    std::string make_usage(const CLI::App* app, std::string name) const override;
    std::string make_subcommands(const CLI::App* app, CLI::AppFormatMode mode) const override;
    std::string make_expanded(const CLI::App* sub) const override;

  private:
    // The usage line without its label.
    std::string UsageOf(const CLI::App& app, const std::string& name) const;
};
