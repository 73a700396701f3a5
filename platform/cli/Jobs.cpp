// The program's jobs, one line each, in the help's order. A job is a file that declares a Job
// (Job.h) and a line here.
#include "cli/CommandLine.h"
#include "cli/FixFontsCommand.h"
#include "cli/PictureCommand.h"
#include "cli/ReportCommand.h"

namespace pf::cli {

const std::vector<const Job*>& Jobs() {
    static const std::vector<const Job*> jobs = {
        &ReportJob(),
        &PictureJob(),
        &FixFontsJob(),
    };
    return jobs;
}

}  // namespace pf::cli
