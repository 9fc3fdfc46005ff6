#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// How the bench's child processes hand their figures to the parent: one "name value" line each
/// on standard output, and the sums that the figures are made of.
namespace Report {

void Figure(const std::string& name, double value);
/// The steady clock in nanoseconds; the same clock in every process of the machine.
std::int64_t Now();
/// The process's peak resident memory so far, in KiB.
double PeakKib();
/// The process's resident memory now, in KiB.
double ResidentKib();
/// The median, and the value below which `fraction` of the values lie; 0 for no values.
double Median(std::vector<std::int64_t> values);
double Percentile(std::vector<std::int64_t> values, double fraction);

}  // namespace Report
