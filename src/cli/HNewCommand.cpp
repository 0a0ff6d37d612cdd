#include "HNewCommand.h"

#include "HCliText.h"
#include "document/HMessages.h"
#include "document/HSaveFailure.h"
#include "params/HDefaultImages.h"
#include "platform/HAtomicFileWriter.h"

#include <filesystem>
#include <optional>
#include <system_error>

namespace {

struct NewOptions {
    int productType = KH250S;
    std::string output;
    bool force = false;
};

std::optional<int> ProductTypeByName(std::string_view name) {
    std::string upper(name);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    if (upper == "KH250S") {
        return KH250S;
    }
    if (upper == "KH350S") {
        return KH350S;
    }
    return std::nullopt;
}

} // namespace

std::string HNewCommand::Usage() const {
    return "Usage: pl46 new [--type KH250S|KH350S] -o FILE [--force]\n"
           "Writes the built-in default image of the product type (KH250S when --type is\n"
           "not given) into the data file FILE.\n"
           "  -t, --type TYPE    product type, KH250S or KH350S\n"
           "  -o, --output FILE  the data file to write\n"
           "  -f, --force        replace FILE when it exists\n"
           "An existing FILE is left alone unless --force is given (exit 1).\n";
}

int HNewCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    NewOptions options;
    for (std::size_t k = 0; k < args.size(); ++k) {
        const std::string& arg = args[k];
        const bool hasValue = k + 1 < args.size();
        if (IsHelp(arg)) {
            out << Usage();
            return kSuccess;
        }
        if (arg == "-f" || arg == "--force") {
            options.force = true;
        } else if (arg == "-t" || arg == "--type") {
            if (!hasValue) {
                return UsageError(err, "--type needs KH250S or KH350S");
            }
            const auto type = ProductTypeByName(args[++k]);
            if (!type) {
                return UsageError(err, "unknown product type '" + args[k] + "' (KH250S or KH350S)");
            }
            options.productType = *type;
        } else if (arg == "-o" || arg == "--output") {
            if (!hasValue || args[k + 1].empty()) {
                return UsageError(err, "--output needs a FILE");
            }
            options.output = args[++k];
        } else {
            return UsageError(err, "unexpected argument '" + arg + "'");
        }
    }
    if (options.output.empty()) {
        return UsageError(err, "missing -o FILE");
    }

    const std::filesystem::path target(options.output);
    std::error_code ec;
    if (!options.force && std::filesystem::exists(target, ec)) {
        err << "pl46 new: " << options.output << " already exists; use --force to replace it\n";
        return kFailure;
    }
    const HImageBytes* image = HDefaultImages::Find(options.productType);
    HAtomicFileWriter writer;
    const auto result = writer.Write(target, *image);
    if (result != HAtomicFileWriter::kOk) {
        err << HCliText::ForTerminal(HSaveFailure::Message(writer, result, options.output)) << "\n";
        return kFailure;
    }
    return kSuccess;
}
