#pragma once

#include <QString>

namespace Tovel {

// One progress text of a backup or restore as the device layer sends it:
// "-1" for a failure, "finish" while the controller writes its memory,
// otherwise a decimal percentage (a text that is no number reads as 0).
struct ProgressText
{
    enum Kind { Failed, Finish, Percent };

    Kind kind = Percent;
    int percent = 0;

    static ProgressText parse(const QString &value)
    {
        ProgressText text;
        if (value == QLatin1String("finish")) {
            text.kind = Finish;
            return text;
        }
        text.percent = value.toInt();
        if (text.percent == -1)
            text.kind = Failed;
        return text;
    }

    // The last text of a run: its success or its failure.
    bool isFinal() const { return kind == Failed || (kind == Percent && percent == 100); }
};

} // namespace Tovel
