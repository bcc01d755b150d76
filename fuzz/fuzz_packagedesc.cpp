#include "datapackage.h"
#include "harnesses.h"
#include "loadprogramaccessor.h"

#include <QSet>
#include <QVector>
#include <QXmlStreamReader>

#include <cstdlib>

namespace {

// The fields of the description's records and their kinds, as the package
// format defines them; other fields hold text.
struct Fields
{
    QSet<QString> numbers;
    QSet<QString> flags;
    QSet<QString> texts;
};

const Fields *fieldsOf(const QString &record)
{
    static const Fields package{{"StepType"}, {"IsSupportFromScratch"}, {"DeviceTypes", "Version", "ModuleID"}};
    static const Fields file{{"Address", "ExtendNum"},
                             {"IsSupportBroadcast", "IsMCUFile", "IsFileAddrNoIncrease"},
                             {"Version", "Remark", "FileName", "FileLabel"}};
    static const Fields command{{"Address", "WaitTime", "TimeOut", "ExecuteTimes", "CmdFromNoneType", "SpecialPackID"},
                                {"IsCommonCmd"},
                                {"CmdName", "Data"}};
    static const Fields lists{{}, {}, {}};
    if (record == QLatin1String("DataPackage"))
        return &package;
    if (record == QLatin1String("FileInfo"))
        return &file;
    if (record == QLatin1String("CommandConfig"))
        return &command;
    if (record == QLatin1String("EndSendCmd") || record == QLatin1String("BeforeStartCmd"))
        return &lists;
    return nullptr;
}

// Text that no reading takes as a number: nothing, or a character that is
// neither a digit nor a sign.
bool surelyNoNumber(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return true;
    for (const QChar c : t) {
        if (!(c >= QLatin1Char('0') && c <= QLatin1Char('9')) && c != QLatin1Char('+') && c != QLatin1Char('-'))
            return true;
    }
    return false;
}

bool noFlag(const QString &text)
{
    const QString t = text.trimmed().toLower();
    return t != QLatin1String("true") && t != QLatin1String("false") && t != QLatin1String("1")
        && t != QLatin1String("0");
}

// A package's ModuleID is a hexadecimal model number: nothing, a minus or
// a character that is no hexadecimal digit names no model.
bool surelyNoModel(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty() || t.startsWith(QLatin1Char('-')))
        return true;
    for (const QChar c : t) {
        if (!c.isDigit() && !(c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f'))
            && c.toLower() != QLatin1Char('x') && c != QLatin1Char('+'))
            return true;
    }
    return false;
}

// A command's Data is a list of decimal numbers joined by "-".
bool surelyNoData(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (const QString &item : text.split(QLatin1Char('-'))) {
        if (surelyNoNumber(item))
            return true;
    }
    return false;
}

// True when the well-formed part of the description holds a field of a
// record whose text that field cannot take: such a description must be
// refused. Stops, saying false, where the text stops being well-formed.
bool holdsValueThatDoesNotFit(const QByteArray &bytes)
{
    QXmlStreamReader reader(bytes);
    QVector<QString> records;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const QString name = reader.name().toString();
            if (records.isEmpty()) {
                records.append(QStringLiteral("DataPackage"));
                continue;
            }
            const Fields *fields = fieldsOf(records.last());
            const bool number = fields->numbers.contains(name);
            const bool flag = fields->flags.contains(name);
            if (number || flag || fields->texts.contains(name)) {
                const QString text = reader.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
                if (reader.hasError())
                    return false;
                const bool data = records.last() == QLatin1String("CommandConfig") && name == QLatin1String("Data");
                const bool model = records.last() == QLatin1String("DataPackage") && name == QLatin1String("ModuleID");
                if ((number && surelyNoNumber(text)) || (flag && noFlag(text)) || (data && surelyNoData(text))
                    || (model && surelyNoModel(text)))
                    return true;
                continue;
            }
            if (fieldsOf(name))
                records.append(name);
            else
                reader.skipCurrentElement();
        } else if (token == QXmlStreamReader::EndElement && !records.isEmpty()) {
            records.removeLast();
        }
    }
    return false;
}

bool isEmptyPlan(const KV::KLoad::DataPackage &package)
{
    return package.m_fileList.isEmpty() && package.m_beforeStartCmd->m_cmdList.isEmpty()
        && package.m_endSendCmd->m_cmdList.isEmpty();
}

// Whether every bounded field of the records lies within its range, read
// from the loader's own table of ranges.
bool withinRanges(const QObject *record, const char *name)
{
    for (const KV::KLoad::DescriptionRange &range : KV::KLoad::descriptionRanges()) {
        if (qstrcmp(range.record, name) != 0)
            continue;
        const qint64 value = record->property(range.field).toLongLong();
        if (value < range.lowest || value > range.highest)
            return false;
    }
    return true;
}

bool commandsWithinRanges(const QList<KV::KLoad::CommandConfig *> &commands)
{
    for (const KV::KLoad::CommandConfig *command : commands) {
        if (!withinRanges(command, "CommandConfig"))
            return false;
    }
    return true;
}

bool planWithinRanges(const KV::KLoad::DataPackage &package)
{
    if (!withinRanges(&package, "DataPackage") || surelyNoModel(package.m_moduleID)
        || !commandsWithinRanges(package.m_beforeStartCmd->m_cmdList)
        || !commandsWithinRanges(package.m_endSendCmd->m_cmdList))
        return false;
    for (const KV::KLoad::FileInfo *file : package.m_fileList) {
        if (!withinRanges(file, "FileInfo") || !commandsWithinRanges(file->m_cmdList))
            return false;
    }
    return true;
}

} // namespace

// The bytes are the description XML of a program package, read from memory
// as the loader reads the file before a load. A description that does not
// read cleanly is refused and gives no plan of commands; one that holds a
// field whose text does not fit, or a value outside its field's range, is
// never taken as clean.
int fuzzOnePackageDescription(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(qMin<size_t>(size, 1 << 20)));
    const QString name = QStringLiteral("pConfig.xml");
    KV::KLoad::DataPackage package;
    KV::KLoad::DescriptionFault fault;
    const bool clean = KV::Load::LoadProgramAccessor::readDescription(bytes, name, package, &fault);
    if (!clean && (fault.kind == KV::KLoad::DescriptionFault::None || !isEmptyPlan(package)))
        std::abort();
    if (clean && (holdsValueThatDoesNotFit(bytes) || !planWithinRanges(package)))
        std::abort();
    // Read without asking why, it is as clean.
    KV::KLoad::DataPackage again;
    if (KV::Load::LoadProgramAccessor::readDescription(bytes, name, again, nullptr) != clean)
        std::abort();
    return 0;
}
