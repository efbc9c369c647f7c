#include "log_glides.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>

namespace polar {
namespace {

LogOutcome outcomeOf(const std::string& file, AirspeedChoice choice, ReadBuffer& buffer) {
    IgcOutcome read = readIgcFile(file, buffer);
    if (auto* problem = std::get_if<IgcProblem>(&read)) return std::move(*problem);
    const IgcLog& log = std::get<IgcLog>(read);
    const LogFacts facts{log.recorder, log.fixes.size(),
                         log.fixes.back().time - log.fixes.front().time, log.gnssAltitude};
    return ReadLog{log.gliderType, log.skippedLines, log.outOfOrderLines, facts,
                   glidesOfLog(log, choice)};
}

}  // namespace

std::vector<LogOutcome> glidesOfLogs(const std::vector<std::string>& files, AirspeedChoice choice,
                                     unsigned threads) {
    std::vector<LogOutcome> outcomes(files.size());
    // Each worker takes the next file not yet taken: logs of different
    // lengths keep every thread busy to the end.
    std::atomic<std::size_t> next{0};
    std::exception_ptr failure;  // the first, e.g. memory running out
    std::mutex failureLock;
    auto work = [&]() {
        ReadBuffer buffer;  // one per thread, reused from log to log
        try {
            for (std::size_t i = next++; i < files.size(); i = next++)
                outcomes[i] = outcomeOf(files[i], choice, buffer);
        } catch (...) {
            const std::lock_guard<std::mutex> lock(failureLock);
            if (!failure) failure = std::current_exception();
            next = files.size();
        }
    };
    const std::size_t helpers =
        std::min<std::size_t>(std::max(threads, 1U), std::max<std::size_t>(files.size(), 1)) - 1;
    std::vector<std::thread> workers;
    workers.reserve(helpers);
    for (std::size_t i = 0; i < helpers; ++i) {
        try {
            workers.emplace_back(work);
        } catch (const std::system_error&) {
            break;  // no more threads to be had: those running do the work
        }
    }
    work();  // this thread is one of them
    for (std::thread& worker : workers) worker.join();
    if (failure) std::rethrow_exception(failure);
    return outcomes;
}

}  // namespace polar
