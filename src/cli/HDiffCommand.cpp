/*
 * Runs pl46 diff. Declare clears the two paths and the --json flag before binding them, so a
 * reused command object starts afresh. Execute reads both data files, gets the changes from
 * HImageDiff::Changes and prints them as lines or as JSON. The exit code follows diff(1): 0 for
 * the same settings, 1 for differences, 2 for trouble.
 */
#include "HDiffCommand.h"

#include "HCliDataFile.h"
#include "exchange/HImageDiff.h"
#include "exchange/HSettingJson.h"

#include <CLI/CLI.hpp>

void HDiffCommand::Declare(CLI::App& app) {
    m_a.clear();
    m_b.clear();
    m_json = false;
    app.add_option("A", m_a, "the first data file")->required()->type_name("");
    app.add_option("B", m_b, "the second data file")->required()->type_name("");
    app.add_flag("--json", m_json,
                 "print the differences as a JSON array of {key, group, channel, setting, a, b}");
    app.footer("Prints one line per setting, or field of a channel, in which the data files A\n"
               "and B differ: 'KEY: VALUE_A -> VALUE_B', with the keys of 'pl46 show' and a\n"
               "channel's field after its key ('usa.9.name: \"SAFETY\" -> \"HARBOUR\"').\n"
               "Exit code 0 when they hold the same settings, 1 when they differ, 2 on trouble.");
}

int HDiffCommand::Execute(std::ostream& out, std::ostream& err) {
    HImageBytes a{};
    HImageBytes b{};
    // B is not read when A fails; either failure returns 2 with the message already on err.
    if (!HCliDataFile::Read(m_a, a, err) || !HCliDataFile::Read(m_b, b, err)) {
        return kTrouble;
    }
    const std::vector<HSettingChange> changes = HImageDiff::Changes(a, b);
    if (m_json) {
        out << HSettingJson::Diff(changes);
    } else {
        for (const HSettingChange& change : changes) {
            out << change.Line() << "\n";
        }
    }
    // A failed output is trouble, even when differences were found.
    if (FinishOutput(out, err) != kSuccess) {
        return kTrouble;
    }
    // An empty list of changes means the same settings, so exit code 0.
    return changes.empty() ? kSuccess : kDifferent;
}
