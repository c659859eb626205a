#pragma once

#include <benchmark/benchmark.h>

#include <stdio.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <vector>

// The console reporter, plus a table printed at the end that sets each
// benchmark's time against a reference benchmark's. Pair decides the
// reference's name for a benchmark name, or "" for none. With repetitions
// the fastest run counts: noise only ever adds time. Rows keep the order
// of registration, even when the runs were interleaved.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    typedef std::string (*Pair)(const std::string& name);

    RatioReporter(const char* title, const char* referenceTitle, Pair pair)
        : title(title), referenceTitle(referenceTitle), pair(pair) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        benchmark::ConsoleReporter::ReportRuns(runs);
        for (size_t i = 0; i < runs.size(); i++) {
            const Run& run = runs[i];
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            std::string name = run.run_name.str();
            // Times in nanoseconds whatever the benchmark's display unit.
            double ns = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9;
            if (!times.count(name)) {
                order.push_back(std::make_pair(run.family_index * 100000 + run.per_family_instance_index, name));
                times[name] = ns;
            } else if (ns < times[name]) {
                times[name] = ns;
            }
        }
    }

    void Finalize() override
    {
        benchmark::ConsoleReporter::Finalize();
        std::sort(order.begin(), order.end());
        std::ostream& out = GetOutputStream();
        char line[256];
        snprintf(line, sizeof line, "\n%-44s %12s %12s %8s\n", title, "ns", referenceTitle, "ratio");
        out << line;
        for (size_t i = 0; i < order.size(); i++) {
            std::string reference = pair(order[i].second);
            if (reference.empty())
                continue;
            double ours = times[order[i].second];
            if (!times.count(reference)) {
                snprintf(line, sizeof line, "%-44s %12.1f %12s %8s\n", order[i].second.c_str(), ours, "-", "-");
            } else {
                double theirs = times[reference];
                snprintf(line, sizeof line, "%-44s %12.1f %12.1f %8.2f\n", order[i].second.c_str(), ours, theirs,
                         ours / theirs);
            }
            out << line;
        }
        out.flush();
    }

private:
    const char* title;
    const char* referenceTitle;
    Pair pair;
    std::vector<std::pair<long long, std::string> > order;
    std::map<std::string, double> times;
};
