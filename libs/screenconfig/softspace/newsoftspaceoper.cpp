/*
 * Keeps one sending card's screens as a JSON entry in the software-space layout and turns that
 * entry back into records. For writing, setScreenData hands the JSON to m_basic, which builds the
 * blocks, and beginWriteSoftSpaceData then starts sending them. For reading,
 * beginReadSoftSpaceData starts the transfer, and getScreenData afterwards fetches the entry and
 * passes it to screensFromText. Parsed texts sit in a cache shared by all instances behind a
 * mutex, and callers get fresh copies. setDevice belongs before getScreenData, because the
 * device's index is stamped into each cabinet copied.
 */
#include "newsoftspaceoper.h"

#include "devicebaseinfo.h"
#include "newsoftspacebasicoper.h"
#include "propertyset.h"
#include "softspacejson.h"

#include <serializer.h>

#include <QMutex>
#include <QMutexLocker>
#include <QSet>

#include <algorithm>
#include <memory>
#include <vector>

const char NewSoftSpaceOper::ScreenFileType[] = "ScreenDataType";
const char NewSoftSpaceOper::ScreenFileVersion[] = "1001";

QObject *CreateSCreenData()
{
    return new ScreenDataInSoftSpace;
}

QObject *CreateCabinetInDevic()
{
    return new CabinetInDevice;
}

QObject *CreateOnePortLoadInfo()
{
    return new OnePortLoadInfo;
}

// Looks at the four magic bytes alone, so true says nothing about the head's checksum or lengths.
// Empty or shorter input gives false.
bool IsNewSoftSpace(const QByteArray &bytes)
{
    return bytes.size() >= 4 && bytes.startsWith("QXSD");
}

// As a child of this object, m_basic is deleted by Qt; the destructor therefore frees only
// m_device by hand.
NewSoftSpaceOper::NewSoftSpaceOper(IOrvServerBaseProxy *proxy) : m_basic(new NewSoftSpaceBasicOper(proxy))
{
    m_basic->setParent(this);
}

NewSoftSpaceOper::~NewSoftSpaceOper()
{
    delete m_device;
}

// Null clears the device, after which screensFromText stamps index 0.
void NewSoftSpaceOper::setDevice(DeviceBaseInfo *device)
{
    delete m_device;
    m_device = device ? new DeviceBaseInfo(*device) : nullptr;
    m_basic->SetDevice(device);
}

bool NewSoftSpaceOper::beginReadSoftSpaceData(HardwareOperCallback callback, void *user)
{
    return m_basic->BeginReadSoftSpaceData(callback, user);
}

bool NewSoftSpaceOper::beginWriteSoftSpaceData(HardwareOperCallback callback, void *user)
{
    return m_basic->BeginWriteSoftSpaceData(callback, user);
}

QString NewSoftSpaceOper::errorString() const
{
    return m_basic->errorString();
}

// A null or empty list, or one holding a null, is refused before m_json or the layout is touched.
// Success means the blocks are built; nothing goes to the card until beginWriteSoftSpaceData.
bool NewSoftSpaceOper::setScreenData(QList<ScreenDataInSoftSpace *> *screens)
{
    if (!screens || screens->isEmpty() || screens->contains(nullptr))
        return false;
    m_json = SoftSpaceJson::screens(*screens);
    // The lookup's result is not needed: found stays empty when there is no entry yet, and that
    // alone chooses between adding and updating.
    QByteArray found;
    m_basic->GetSpecFileInfo(QLatin1String(ScreenFileType), QLatin1String(ScreenFileVersion), found);
    if (found.isEmpty())
        return m_basic->AddNewFileInfo(QLatin1String(ScreenFileType), QLatin1String(ScreenFileVersion), m_json);
    return m_basic->UpdateFileInfo(QLatin1String(ScreenFileType), QLatin1String(ScreenFileVersion), m_json);
}

// With no screen entry the caller's list stays as it was; once an entry is found, screensFromText
// clears the list before filling it.
bool NewSoftSpaceOper::getScreenData(QList<ScreenDataInSoftSpace *> *screens)
{
    if (!screens)
        return false;
    if (!m_basic->GetSpecFileInfo(QLatin1String(ScreenFileType), QLatin1String(ScreenFileVersion), m_content))
        return false;
    return screensFromText(m_content, screens);
}

// Unpacks the compressed block instead of returning m_json, so the result is what the built layout
// really holds. Empty means no screen entry or a failed decompression.
QByteArray NewSoftSpaceOper::builtText() const
{
    for (const SectionFormat *entry : m_basic->fileTable()) {
        if (entry->FileType != QLatin1String(ScreenFileType))
            continue;
        QByteArray packed = m_basic->compressedFile(entry->FileType);
        QByteArray plain;
        const QByteArray props = entry->propsBytes();
        if (!NewSoftSpaceBasicOper::DecompressData(&packed, &plain, quint32(entry->SrcLength),
                                                   reinterpret_cast<const uchar *>(props.constData()),
                                                   qulonglong(props.size())))
            return QByteArray();
        return plain;
    }
    return QByteArray();
}

namespace {

// A screen text as it loaded: each screen's record, the cabinets and port
// loads found below it, before a device's own choices are applied. The
// records belong to no thread: they are only copied from.
struct LoadedScreen
{
    std::unique_ptr<ScreenDataInSoftSpace> screen;
    std::vector<std::unique_ptr<CabinetInDevice>> cabinets;
    std::vector<std::unique_ptr<OnePortLoadInfo>> loads;
};
using LoadedText = std::vector<LoadedScreen>;

// The screen texts loaded last, by their exact bytes and the property set
// they were read with (its setters round some values): a status refresh
// reads every sending card's software space each cycle, mostly unchanged,
// and the JSON reader's pass over a card's cabinets costs many times the
// copies made of them. Only texts that loaded without a problem are kept,
// so that a faulty text is reported at every read.
class LoadedTexts
{
public:
    // The shared pointer keeps the records alive for the caller after the lock is released, even
    // if another thread evicts the entry meanwhile.
    std::shared_ptr<const LoadedText> find(const QByteArray &text, bool mainSet)
    {
        QMutexLocker locker(&m_lock);
        for (Entry &entry : m_entries) {
            if (entry.mainSet == mainSet && entry.text == text) {
                entry.used = ++m_tick;
                return entry.loaded;
            }
        }
        return nullptr;
    }

    // Drops the text for both property sets. The size must be taken off m_held before erase, which
    // destroys the entry.
    void remove(const QByteArray &text)
    {
        QMutexLocker locker(&m_lock);
        for (auto it = m_entries.begin(); it != m_entries.end();) {
            if (it->text == text) {
                m_held -= it->text.size();
                it = m_entries.erase(it);
            } else {
                ++it;
            }
        }
    }

    void insert(const QByteArray &text, bool mainSet, const std::shared_ptr<const LoadedText> &loaded)
    {
        // A text above the whole budget would push out every other entry and then itself.
        if (text.size() > MaxTextBytes)
            return;
        QMutexLocker locker(&m_lock);
        m_entries.push_back(Entry{text, mainSet, loaded, ++m_tick});
        m_held += text.size();
        // Evicts by least recent use. With three texts of 5 MiB held, adding one of 4 MiB makes 19
        // MiB, so the oldest goes and 14 MiB remain. The new entry has the highest tick and fits
        // the budget alone, so it survives and min_element never sees an empty range.
        while (m_entries.size() > MaxEntries || m_held > MaxTextBytes) {
            auto oldest = std::min_element(m_entries.begin(), m_entries.end(),
                                           [](const Entry &a, const Entry &b) { return a.used < b.used; });
            m_held -= oldest->text.size();
            m_entries.erase(oldest);
        }
    }

private:
    // Some dozens of sending cards; a card's text of 1,250 cabinets is
    // some 0.7 MB, its records a few times that.
    static constexpr size_t MaxEntries = 64;
    // Counts text bytes only; the parsed records come on top.
    static constexpr qint64 MaxTextBytes = qint64(16) << 20;

    struct Entry
    {
        QByteArray text;
        bool mainSet;
        std::shared_ptr<const LoadedText> loaded;
        // Value of m_tick at the last hit or at insertion; ticks are never shared, so the oldest
        // entry is unambiguous.
        quint64 used;
    };
    QMutex m_lock;
    std::vector<Entry> m_entries;
    qint64 m_held = 0;
    quint64 m_tick = 0;
};

// One cache for all instances, built on first use; C++ makes that initialisation thread-safe.
LoadedTexts &loadedTexts()
{
    static LoadedTexts texts;
    return texts;
}

// Must run in the thread that created the record and before it gets a parent, as moveToThread
// demands both. Afterwards whichever thread drops the last reference may delete it.
template<typename Record>
std::unique_ptr<Record> unbound(Record *record)
{
    record->moveToThread(nullptr);
    return std::unique_ptr<Record>(record);
}

// Returns whatever could be loaded even when clean is false; the caller uses clean to decide on
// caching.
std::shared_ptr<const LoadedText> loadText(const QByteArray &content, bool *clean)
{
    ScreenDataInSoftSpace root;
    const Serializer::ObjectFactory factory{
        {QStringLiteral("ScreenDataInSoftSpace"), &CreateSCreenData},
        {QStringLiteral("OnePortLoadInfo"), &CreateOnePortLoadInfo},
        {QStringLiteral("CabinetInDevice"), &CreateCabinetInDevic},
    };
    SerializeToJson serializer;
    *clean = serializer.loadJson(&root, content, factory);
    auto text = std::make_shared<LoadedText>();
    QSet<QString> strings;
    // Assigning the known string shares its buffer through Qt's implicit sharing, so 1,250
    // cabinets with one group name hold a single buffer.
    auto intern = [&strings](QString *field) {
        const auto known = strings.constFind(*field);
        if (known != strings.cend())
            *field = *known;
        else
            strings.insert(*field);
    };
    // Matches by object name as well as type, so a record without that name is skipped. The root
    // itself is never among the results.
    const QList<ScreenDataInSoftSpace *> found = root.findChildren<ScreenDataInSoftSpace *>(
        QStringLiteral("ScreenDataInSoftSpace"), Qt::FindChildrenRecursively);
    for (const ScreenDataInSoftSpace *loaded : found) {
        LoadedScreen screen;
        screen.screen = unbound(new ScreenDataInSoftSpace(*loaded));
        const QList<CabinetInDevice *> cabinets = loaded->findChildren<CabinetInDevice *>(
            QStringLiteral("CabinetInDevice"), Qt::FindChildrenRecursively);
        for (const CabinetInDevice *cabinet : cabinets) {
            auto *copy = new CabinetInDevice(*cabinet);
            // The cabinets of a screen mostly share their names and paths:
            // one string each, not one per cabinet, in the records and in
            // every copy made of them.
            for (QString *field : {&copy->m_groupName, &copy->m_screenName, &copy->m_cabinetFactory,
                                   &copy->m_cabinetName, &copy->m_cabinetConfigFilePath})
                intern(field);
            screen.cabinets.push_back(unbound(copy));
        }
        const QList<OnePortLoadInfo *> loads = loaded->findChildren<OnePortLoadInfo *>(
            QStringLiteral("OnePortLoadInfo"), Qt::FindChildrenRecursively);
        for (const OnePortLoadInfo *load : loads) {
            auto *copy = new OnePortLoadInfo;
            copy->copyValuesFrom(*load);
            screen.loads.push_back(unbound(copy));
        }
        text->push_back(std::move(screen));
    }
    // Has to follow the loop, since found points to objects below root; the text holds only
    // copies.
    root.deleteAll();
    return text;
}

} // namespace

// Lists already handed out are unaffected, being separate copies; the next read of these bytes
// parses them again.
void NewSoftSpaceOper::forgetText(const QByteArray &content)
{
    loadedTexts().remove(content);
}

// Only a null list gives false: a text that loads badly or holds no screens still returns true,
// perhaps with an empty list. The records appended are new ones for the caller.
bool NewSoftSpaceOper::screensFromText(const QByteArray &content, QList<ScreenDataInSoftSpace *> *screens) const
{
    if (!screens)
        return false;
    screens->clear();
    // Read once, so that the lookup, the insertion and the cabinet filter below agree.
    const bool mainSet = PropertySet::isMainProgram();
    std::shared_ptr<const LoadedText> text = loadedTexts().find(content, mainSet);
    if (!text) {
        bool clean = false;
        // Parsing happens outside the cache's lock, so a slow text does not hold up other threads.
        text = loadText(content, &clean);
        if (clean)
            loadedTexts().insert(content, mainSet, text);
    }
    const uint deviceIndex = m_device ? uint(int(m_device->getDeviceID())) : 0;
    for (const LoadedScreen &loaded : *text) {
        auto *screen = new ScreenDataInSoftSpace(*loaded.screen);
        for (const std::unique_ptr<CabinetInDevice> &cabinet : loaded.cabinets) {
            // Cabinets without an area are left out here, not in loadText, so the cached text
            // stays complete.
            if (cabinet->m_width == 0 || cabinet->m_height == 0)
                continue;
            // The main program drops cabinets stored without a device.
            if (mainSet && cabinet->m_devId == 255)
                continue;
            auto *copy = new CabinetInDevice(*cabinet);
            // Replaces the stored index, so the 255 test above must look at the cached record
            // first. With device index 7, a cabinet stored as 3 becomes 7; one stored as 255 is
            // dropped under the main set and becomes 7 otherwise.
            copy->m_devId = deviceIndex;
            screen->m_cabinetList.append(copy);
        }
        for (const std::unique_ptr<OnePortLoadInfo> &load : loaded.loads) {
            auto *copy = new OnePortLoadInfo;
            copy->copyValuesFrom(*load);
            screen->m_portLoadList.append(copy);
        }
        screens->append(screen);
    }
    return true;
}
