#pragma once

#include <QString>

#include <sys/resource.h>

#include <vector>

// Leaves this process (a server in it too) no free descriptor, with
// connections waiting on a listener: its next accept fails for want of one,
// as when a server runs out of descriptors under its clients.
//
// Everything is undone by release() or at the end of the object: the
// descriptors taken are closed first, then the limit is restored. Make it
// after whatever the test restores of its own (a folder renamed back, a
// standard error), so that this runs with the limit restored.
class DescriptorFill
{
public:
    static constexpr int Ends = 4;

    DescriptorFill() = default;
    DescriptorFill(const DescriptorFill &) = delete;
    DescriptorFill &operator=(const DescriptorFill &) = delete;
    ~DescriptorFill() { release(); }

    // Makes `Ends` sockets, lowers the soft limit to one past the highest
    // descriptor open, takes every free number below it and connects the
    // sockets to the listener at `path`. False, with the reason in
    // errorString(), where a step fails.
    [[nodiscard]] bool fillAndConnect(const QString &path);
    // The client's end of connection `i` (0 to Ends - 1).
    int end(int i) const { return m_ends.at(size_t(i)); }
    // Closes the ends and the descriptors taken, then restores the limit.
    void release();
    QString errorString() const { return m_error; }

private:
    bool fail(const QString &what);

    std::vector<int> m_ends;
    std::vector<int> m_fillers;
    rlimit m_before{};
    bool m_lowered = false;
    QString m_error;
};
