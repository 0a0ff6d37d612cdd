#include "HCliApp.h"

#include <iostream>

#ifdef PL46_HAVE_PDF
#include "render/HReportPdf.h"

namespace {

std::string WritePdf(const HReportLayout& layout, const std::string& path,
                     HReportCommand::Paper paper) {
    return HReportPdf::Write(layout, path,
                             paper == HReportCommand::Paper::Letter ? HReportPdf::Paper::Letter
                                                                    : HReportPdf::Paper::A4);
}

} // namespace
#endif

int main(int argc, char** argv) {
#ifdef PL46_HAVE_PDF
    HCliApp app(WritePdf);
#else
    HCliApp app;
#endif
    return app.Run({argv + 1, argv + argc}, std::cout, std::cerr);
}
