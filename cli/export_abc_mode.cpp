/*
 * Prints the LX coefficients a, b and c of each polar file, as a line or as a CSV row. Each file
 * is read, checked by checkPickedPolar and turned into LX form. A file that cannot be read or
 * checked is reported through fileProblem and skipped, and the loop stops as soon as the output is
 * no longer ok.
 */
#include "export_abc_mode.h"

#include <variant>

#include "batch_modes.h"
#include "core/number_text.h"
#include "core/picked_polar.h"
#include "core/stop_message.h"
#include "library/coefficient_forms.h"
#include "library/polar_document.h"
#include "library/polar_file.h"
#include "text_cells.h"

namespace polar {

int runExportAbc(const Command& command, BatchOutput& output) {
    if (command.csv) output.write("name,a,b,c,list_coefficients\r\n");
    ReadBuffer buffer;
    // Once the results cannot be written, the rest of them is no use.
    for (auto file = command.files.begin(); file != command.files.end() && output.ok(); ++file) {
        const auto read = readAnyPolar(*file, buffer);
        if (const auto* unread = std::get_if<std::string>(&read)) {
            output.fileProblem(*file, *unread);
            continue;
        }
        const PolarRecord& record = std::get<ReadPolar>(read).record;
        const auto checked = checkPickedPolar(record);
        if (const auto* stop = std::get_if<NoResult>(&checked)) {
            output.fileProblem(*file, stopMessage(*stop));
            continue;
        }
        const PolarCoefficients& polar = std::get<CheckedFit>(checked).polar;
        const LxCoefficients lx = lxCoefficients(polar);
        // Always two decimals with "." as the point.
        const std::string a = formatNumber(lx.a, "0.00", '.'), b = formatNumber(lx.b, "0.00", '.'),
                          c = formatNumber(lx.c, "0.00", '.');
        const std::string name = trimBlanks(record.modelText);
        // Only the CSV row quotes the name through csvField and adds the glider list's
        // coefficients.
        if (command.csv) {
            output.write(csvField(name) + "," + a + "," + b + "," + c + "," +
                         listCoefficientsText(listCoefficients(polar)) + "\r\n");
        } else {
            output.write(name + ": " + a + ", " + b + ", " + c + "\n");
        }
    }
    // kSomeFileFailed when any file was reported as a problem, else kAllWell.
    return output.anyFileFailed() ? kSomeFileFailed : kAllWell;
}

}  // namespace polar
