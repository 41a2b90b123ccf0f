/*
 * Gathers polls into sums, minima and maxima per item, merges such periods into longer ones, and
 * stores them as records. No average is kept; it follows from the sum and nPolls.
 */
#include <zusnmp/PollPeriod.h>

#include <platform/storage/zuStream.h>

#include <algorithm>

namespace {

using Figures = tagPollPeriod::Figures;

Figures Merged(const Figures& a, const Figures& b)
{
    return {a.sum + b.sum, std::min(a.minimum, b.minimum), std::max(a.maximum, b.maximum)};
}

/// Counts come from files, so their sum may overflow.
qint32 WrappingSum(qint32 a, qint32 b)
{
    // The sum is formed in 64 bits, where it cannot overflow, and then cut to 32: 2147483647 + 1
    // gives -2147483648.
    return static_cast<qint32>(qint64{a} + b);
}

} // namespace

void tagPollPeriod::AddPoll(const SnmpLogPoll& poll)
{
    if (poll.values.size() != stats.size())
        return;
    std::ranges::transform(stats, poll.values, stats.begin(), [this](const Figures& figures, double value) {
        // The first poll replaces the initial zeros. Merged with them, a first value of 5 would
        // leave a minimum of 0.
        const Figures single{value, value, value};
        return nPolls == 0 ? single : Merged(figures, single);
    });
    ++nPolls;
}

void tagPollPeriod::AddPeriod(const tagPollPeriod& source)
{
    // An empty source is skipped because its zeros are no measured minimum or maximum.
    if (source.stats.size() != stats.size() || source.nPolls == 0)
        return;
    if (nPolls == 0)
        stats = source.stats;
    else
        std::ranges::transform(stats, source.stats, stats.begin(), Merged);
    nPolls = WrappingSum(nPolls, source.nPolls);
    nReserved = WrappingSum(nReserved, source.nReserved);
}

bool tagPollPeriod::ReadPeriod(zuStream& stream)
{
    if (stream.Read<quint32>() != stats.size())
        return false;
    // Reading goes into a copy, so that a record that breaks off halfway leaves this period
    // untouched.
    tagPollPeriod read = *this;
    stream >> read.nPolls >> read.nReserved;
    for (Figures& figures : read.stats)
        stream >> figures.sum >> figures.minimum >> figures.maximum;
    if (stream.Good())
        *this = std::move(read);
    return stream.Good();
}

bool tagPollPeriod::WritePeriod(zuStream& stream) const
{
    stream << static_cast<qint32>(stats.size()) << nPolls << nReserved;
    for (const Figures& figures : stats)
        stream << figures.sum << figures.minimum << figures.maximum;
    return stream.Good();
}
