/*
 * Runs the show command. One data file is read and decoded into an HImageModel. Its settings are
 * printed either as the key: value listing of HSettingTable or, with --json, as the JSON of
 * HSettingJson. Both forms take the decoded model and the raw bytes, and FinishOutput decides the
 * exit code.
 */
#include "HShowCommand.h"

#include "HCliDataFile.h"
#include "exchange/HSettingJson.h"
#include "exchange/HSettingTable.h"
#include "params/HImageModel.h"

#include <CLI/CLI.hpp>
#include <memory>

void HShowCommand::Declare(CLI::App& app) {
    // Reset so that a repeated Declare starts with no file and without --json.
    m_file.clear();
    m_json = false;
    app.add_option("FILE", m_file, "the data file ('-': standard input)")
        ->required()
        ->type_name("");
    app.add_flag("--json", m_json,
                 "print the settings as one JSON object by the same keys, each channel an object "
                 "of its fields");
    app.footer("Prints every setting of the data file FILE, one 'key: value' per line in a\n"
               "fixed order, so that listings can be searched and compared; the keys and\n"
               "their values are described in " +
               std::string(HSettingTable::KeysDocument()) + ".");
}

int HShowCommand::Execute(std::ostream& out, std::ostream& err) {
    HImageBytes image{};
    // A read failure ends the command before anything is printed to out.
    if (!HCliDataFile::Read(m_file, image, err)) {
        return kFailure;
    }
    const auto decoded = std::make_unique<HImageModel>(image);
    if (m_json) {
        out << HSettingJson::Show(*decoded, image);
        return FinishOutput(out, err);
    }
    out << HSettingTable::Listing(*decoded, image);
    return FinishOutput(out, err);
}
