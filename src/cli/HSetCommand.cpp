/*
 * Runs the set command. The data file is read, and HSettingWriter::Apply applies each KEY=VALUE
 * assignment to the image in memory. Only when all assignments are accepted is the image written,
 * either back to FILE or to the -o file.
 */
#include "HSetCommand.h"

#include "HCliDataFile.h"
#include "HCliParser.h"
#include "exchange/HSettingTable.h"
#include "exchange/HSettingWriter.h"

#include <CLI/CLI.hpp>

void HSetCommand::Declare(CLI::App& app) {
    m_file.clear();
    m_assignments.clear();
    m_output.clear();
    m_force = false;
    app.add_option("FILE", m_file, "the data file")->required()->type_name("");
    app.add_option("KEY=VALUE", m_assignments, "a setting by its 'pl46 show' key, and its value")
        ->required()
        ->type_name("");
    app.add_option("-o,--output", m_output, "the data file to write instead of FILE")
        ->type_name("FILE")
        ->check(HCliParser::NotEmpty());
    app.add_flag("-f,--force", m_force, "replace the -o FILE when it exists");
    app.footer("Changes the settings named by the keys of 'pl46 show' (for example\n"
               "dsc.mmsi=366123456) with the checks of the pages, left to right. FILE is\n"
               "replaced as a whole unless -o names another data file. On an unknown or\n"
               "read-only key or a refused value nothing is written (exit 1).\n" +
               std::string(HSettingTable::KeysDocument()) +
               " lists the settable keys and their values.");
}

int HSetCommand::Execute(std::ostream&, std::ostream& err) {
    // target refers to whichever member names the output; it is used both for the refusal check
    // and for the final write.
    const std::string& target = m_output.empty() ? m_file : m_output;
    // Without -o the file itself is replaced, as asked for.
    if (HCliDataFile::RefuseOutput(Name(), target, m_force || m_output.empty(), {}, err)) {
        return kFailure;
    }
    HImageBytes image{};
    if (!HCliDataFile::Read(m_file, image, err)) {
        return kFailure;
    }
    std::vector<std::string> problems;
    // When any assignment is refused, Apply returns false with problems filled. The image is then
    // not written, so assignments accepted before the refused one are lost as well.
    if (!HSettingWriter::Apply(m_assignments, image, problems)) {
        for (const std::string& line : problems) {
            err << "pl46 set: " << line << "\n";
        }
        err << "Nothing was written.\n";
        return kFailure;
    }
    // Reached only when every assignment succeeded.
    return HCliDataFile::Write(target, image, err) ? kSuccess : kFailure;
}
