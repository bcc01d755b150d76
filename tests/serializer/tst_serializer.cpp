/*
 * Checks that SerializeToXML and SerializeToJson carry trees of QObject records to text and back,
 * and that they refuse what they cannot carry. Trees come from makeTree() or are built in place;
 * describe() turns a tree into text, so that two trees can be compared as strings. Functions
 * ending in _data supply the rows for the test of the same name. Loading needs factory(), which
 * maps stored keys to creators. Files go to one temporary folder and names are reused between
 * rows, so tests that depend on a file being absent remove it first.
 */
#include "serializer.h"
#include "testrecords.h"

#include <QMetaProperty>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// A key without an entry here counts as unknown when loading; the failure tests use "Mystery" for
// that. Keyed is entered under its class info value, not its class name. Clashing has no entry, as
// it is written but not read back.
Serializer::ObjectFactory factory()
{
    Serializer::ObjectFactory f;
    f[QStringLiteral("Sample")] = [] { return new Sample; };
    f[QStringLiteral("Label")] = [] { return new Label; };
    f[QStringLiteral("KeyedRecord")] = [] { return new Keyed; };
    f[QStringLiteral("Shadowing")] = [] { return new Shadowing; };
    return f;
}

// The object name wins, then the SerializerKey class info, then the class name. Loaded objects are
// named by their key and built ones mostly have no name, so both must come out alike: an unnamed
// Keyed and a loaded one named "KeyedRecord" both give "KeyedRecord".
QString keyOf(const QObject *o)
{
    if (!o->objectName().isEmpty())
        return o->objectName();
    const int info = o->metaObject()->indexOfClassInfo("SerializerKey");
    return QString::fromLatin1(info >= 0 ? o->metaObject()->classInfo(info).value() : o->metaObject()->className());
}

// Class, key and stored values of a tree, one line per object.
QString describe(const QObject *o, int depth = 0)
{
    QString text;
    QDebug out(&text);
    // The indent is passed as a plain C string, since QDebug would put quotes around a QByteArray.
    out.nospace() << QByteArray(depth * 2, ' ').constData() << o->metaObject()->className() << " " << keyOf(o);
    // Starts behind QObject's own properties. objectName would otherwise differ between a built
    // tree and a loaded one. Computed is listed too, although it is not stored: it follows from
    // Count.
    for (int i = QObject::staticMetaObject.propertyCount(); i < o->metaObject()->propertyCount(); ++i) {
        const QMetaProperty p = o->metaObject()->property(i);
        out << " " << p.name() << "=" << p.read(o);
    }
    out << "\n";
    for (const QObject *child : o->children())
        text += describe(child, depth + 1);
    return text;
}

// Values that a careless conversion would change: the limits of the integer types, fractions
// without an exact binary form, and a text whose outer spaces, carriage return and markup
// characters XML would alter unless they are escaped.
void fill(Sample *s)
{
    s->m_flag = true;
    s->m_count = std::numeric_limits<int>::min();
    s->m_small = 65535;
    s->m_big = (qint64(1) << 60) + 3; // beyond what a JSON number holds exactly
    s->m_ratio = 0.1;
    s->m_gain = 0.3f;
    s->m_text = QStringLiteral("  a<b>&c\r\n\t\"q\" 中文 \U0001F600  ");
    s->m_tint = QColor(10, 20, 30, 40);
    s->m_stamp = QDateTime(QDate(2024, 2, 29), QTime(23, 59, 58, 123), Qt::UTC);
    // The length is given because the data begins with a zero byte, where a C string would end: 00
    // 01 ff, a space and the four letters make 8.
    s->m_blob = QByteArray("\x00\x01\xff zero", 8);
    s->m_numbers = {-5, 0, 7};
    s->m_levels = {0.5, -1e300, 3};
    s->m_kind = Sample::Fast;
    s->m_choices = Sample::OptionA | Sample::OptionC;
}

// root: Sample with children Label(Sample), Keyed, and a plain holder of two Labels.
std::unique_ptr<Sample> makeTree()
{
    auto root = std::make_unique<Sample>();
    fill(root.get());
    auto *label = new Label;
    label->m_caption = QStringLiteral("first");
    label->setParent(root.get());
    auto *inner = new Sample;
    inner->m_count = 42;
    inner->setParent(label);
    auto *keyed = new Keyed;
    keyed->m_value = -1;
    keyed->setParent(root.get());
    // Has to stay the last child of the root, as expectedTree() picks it up from the end of the
    // list.
    auto *holder = new QObject(root.get());
    for (const char *caption : {"held one", "held two"}) {
        auto *held = new Label;
        held->m_caption = QString::fromLatin1(caption);
        held->setParent(holder);
    }
    return root;
}

// What a tree reads back as: holders dissolved into their parent.
QString expectedTree()
{
    // The root's children end up as Label, Keyed, Label, Label: the two held labels move up to
    // where the holder stood, which keeps the order the loader gives them.
    auto root = makeTree();
    QObject *holder = root->children().constLast();
    for (QObject *held : holder->children())
        held->setParent(root.get());
    // Comes after the labels have moved, since deleting a QObject deletes the children it still
    // has.
    delete holder;
    return describe(root.get());
}

} // namespace

class tst_Serializer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void roundTrip_data();
    void roundTrip();
    void xmlLayout();
    void numberTexts();
    void valueTexts_data();
    void valueTexts();
    void elementOrder_data();
    void elementOrder();
    void redeclaredPropertyName();
    void appendAfterSave_data();
    void appendAfterSave();
    void appendToMissingFileFails();
    void writesInPlaceAsSafeWritesDo_data();
    void writesInPlaceAsSafeWritesDo();
    void badXml_data();
    void badXml();
    void badJson_data();
    void badJson();
    void refusedWrites_data();
    void refusedWrites();
    void controlCharactersTravelInJson();
    void compactJsonAsTheDocumentWritesIt_data();
    void compactJsonAsTheDocumentWritesIt();
    void compactJsonRepeatedNumbersAsTheDocumentWritesThem();

private:
    // Shared by the tests of this run; the folder is removed together with the test object.
    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.filePath(name); }
    // The file is closed on return, so its content is on disk when a loader opens it. A failed
    // open marks the test as failed but leaves only this helper, not the caller.
    void writeFile(const QString &name, const QByteArray &content)
    {
        QFile f(path(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
};

// If this check fails, Qt Test runs none of the tests.
void tst_Serializer::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void tst_Serializer::roundTrip_data()
{
    QTest::addColumn<bool>("json");
    QTest::addColumn<bool>("filled");
    QTest::newRow("xml, defaults") << false << false;
    QTest::newRow("xml, filled tree") << false << true;
    QTest::newRow("json, defaults") << true << false;
    QTest::newRow("json, filled tree") << true << true;
}

// Builds the expected text from its own tree, saves the original, loads the result into an empty
// Sample and compares the two descriptions. XML goes through a file and a second serialiser, JSON
// through a byte array and the same one.
void tst_Serializer::roundTrip()
{
    QFETCH(bool, json);
    QFETCH(bool, filled);
    std::unique_ptr<Sample> original = filled ? makeTree() : std::make_unique<Sample>();
    // The default record has no children and so no holder to dissolve; its own description will
    // do.
    const QString expected = filled ? expectedTree() : describe(original.get());

    Sample loaded;
    if (json) {
        SerializeToJson serializer;
        QByteArray text;
        QVERIFY(serializer.saveJson(original.get(), text));
        QVERIFY2(serializer.loadJson(&loaded, text, factory()), qPrintable(serializer.errorString()));
    } else {
        SerializeToXML serializer;
        QVERIFY(serializer.saveXml(original.get(), path(QStringLiteral("tree.xml"))));
        QVERIFY2(SerializeToXML().loadXml(&loaded, path(QStringLiteral("tree.xml")), factory()),
                 qPrintable(serializer.errorString()));
    }
    // Compares class, key, property values, nesting and order of children in one go.
    QCOMPARE(describe(&loaded), expected);
    // Re-created objects are named by their key and found by it.
    if (filled) {
        // Three labels: the root's first one and the two out of the holder. The inner Sample must
        // still hang below a Label and not below the root.
        QCOMPARE(loaded.findChildren<Label *>(QStringLiteral("Label")).size(), 3);
        QVERIFY(loaded.findChild<Keyed *>(QStringLiteral("KeyedRecord")));
        QCOMPARE(loaded.findChild<Sample *>(QStringLiteral("Sample"))->parent()->objectName(), QStringLiteral("Label"));
    }
}

// Fixes the exact text: properties in declaration order, then the children, with empty values as
// short tags. Stamp is left out because it is in the list passed to saveXml(), and Computed does
// not appear, as it has no setter.
void tst_Serializer::xmlLayout()
{
    Sample root;
    root.m_count = 5;
    root.m_kind = Sample::Slow;
    root.m_choices = Sample::OptionA | Sample::OptionB;
    // Fully opaque, so the text needs no alpha part: 255, 0 and 16 become #ff0010.
    root.m_tint = QColor(255, 0, 16);
    root.m_numbers = {1, 2};
    auto *label = new Label;
    label->setParent(&root);
    label->m_caption = QStringLiteral("x&y");
    Keyed stray; // not a child: not written
    auto *keyed = new Keyed;
    keyed->setParent(&root);
    // Named by its own key, which must give the same element as leaving the name empty would.
    keyed->setObjectName(QStringLiteral("KeyedRecord"));

    QVERIFY(SerializeToXML().saveXml(&root, path(QStringLiteral("layout.xml")), {QStringLiteral("Stamp")}, false, true));
    QFile f(path(QStringLiteral("layout.xml")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(f.readAll()),
             QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                            "<Sample>\n"
                            "  <Flag>false</Flag>\n"
                            "  <Count>5</Count>\n"
                            "  <Small>0</Small>\n"
                            "  <Big>0</Big>\n"
                            "  <Ratio>0</Ratio>\n"
                            "  <Gain>0</Gain>\n"
                            "  <Text/>\n"
                            "  <Tint>#ff0010</Tint>\n"
                            "  <Blob/>\n"
                            "  <Numbers>1,2</Numbers>\n"
                            "  <Levels/>\n"
                            "  <Kind>Slow</Kind>\n"
                            "  <Choices>OptionA|OptionB</Choices>\n"
                            "  <Label>\n"
                            "    <Caption>x&amp;y</Caption>\n"
                            "  </Label>\n"
                            "  <KeyedRecord>\n"
                            "    <Value>0</Value>\n"
                            "  </KeyedRecord>\n"
                            "</Sample>\n"));
}

void tst_Serializer::numberTexts()
{
    // Values in hand-written files: numbers for enumerations, spaces around numbers.
    writeFile(QStringLiteral("numbers.xml"),
              "<Sample><Kind>2</Kind><Count> 17\n</Count><Gain>0.1</Gain><Ratio>inf</Ratio>"
              "<Choices>6</Choices><Flag>1</Flag></Sample>");
    Sample s;
    QVERIFY(SerializeToXML().loadXml(&s, path(QStringLiteral("numbers.xml")), factory()));
    // 2 is the number of Fast.
    QCOMPARE(s.m_kind, Sample::Fast);
    QCOMPARE(s.m_count, 17);
    // Compared with the float 0.1f: the text must end up as the nearest float, not as the double
    // 0.1.
    QCOMPARE(s.m_gain, 0.1f);
    QVERIFY(std::isinf(s.m_ratio));
    // 6 is OptionB and OptionC together, 2 + 4.
    QCOMPARE(int(s.m_choices), 6);
    QVERIFY(s.m_flag);
}

// What each stored text reads as, on the root (set at the end) and on a
// child (set at once); "refused" where the file is refused.
void tst_Serializer::valueTexts_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("read");

    const QString refused = QStringLiteral("refused");
    // The text goes into the element as it stands, so a row can hold entities, comments or CDATA.
    // The last field is what valueText() should give, or "refused".
    struct Row
    {
        const char *property;
        const char *text;
        QString read;
    };
    // Integers must fit their type: 2147483647 is read, one more is refused. An unsigned type
    // takes no minus sign, not even in -0. Floating types round instead: 9007199254740993 is 2^53
    // + 1 and becomes 2^53, 16777217 is 2^24 + 1 and becomes 2^24 as a float, and 1e39 is beyond a
    // float and becomes inf. An empty element is a valid text but no number. Outer spaces are
    // dropped for numbers and bools and kept for texts.
    const Row rows[] = {
        {"Count", "0", "0"},
        {"Count", "-0", "0"},
        {"Count", "+5", "5"},
        {"Count", "007", "7"},
        {"Count", " 12\t", "12"},
        {"Count", "2147483647", "2147483647"},
        {"Count", "2147483648", refused},
        {"Count", "-2147483648", "-2147483648"},
        {"Count", "-2147483649", refused},
        {"Count", "999999999999999999", refused},
        {"Count", "1e3", refused},
        {"Count", "-", refused},
        {"Count", "", refused},
        {"Count", "1 2", refused},
        {"Count", "\xd9\xa3", refused}, // an Arabic-Indic digit
        {"Small", "65535", "65535"},
        {"Small", "65536", refused},
        {"Small", "-1", refused},
        {"Small", "-0", refused},
        {"Small", " +3", "3"},
        {"Big", "999999999999999999", "999999999999999999"},
        {"Big", "-999999999999999999", "-999999999999999999"},
        {"Big", "9223372036854775807", "9223372036854775807"},
        {"Big", "9223372036854775808", refused},
        {"Big", "-9223372036854775808", "-9223372036854775808"},
        {"Ratio", "12", "12"},
        {"Ratio", "-0", "-0"},
        {"Ratio", "0", "0"},
        {"Ratio", "007", "7"},
        {"Ratio", "9007199254740993", "9007199254740992"},
        {"Ratio", "123456789012345678", "1.2345678901234568e+17"},
        {"Ratio", "0.1", "0.10000000000000001"},
        {"Ratio", " 2.5 ", "2.5"},
        {"Ratio", "1e3", "1000"},
        {"Ratio", "-inf", "-inf"},
        {"Ratio", "1,5", refused},
        {"Ratio", "", refused},
        {"Gain", "16777217", "16777216"},
        {"Gain", "-0", "-0"},
        {"Gain", "0.1", "0.10000000149011612"},
        {"Gain", "1e39", "inf"},
        {"Gain", "nan", "nan"},
        {"Flag", "TRUE", "true"},
        {"Flag", "0", "false"},
        {"Flag", " 1 ", "true"},
        {"Flag", "yes", refused},
        {"Text", " a  b ", " a  b "},
        {"Text", "", ""},
        {"Text", "x&amp;y&#65;&lt;", "x&yA<"},
        {"Text", "a<!-- note -->b<?pi here?>c", "abc"},
        {"Text", "<![CDATA[<x>&]]>!", "<x>&!"},
        {"Kind", "Fast", "2"},
        {"Kind", "1", "1"},
        {"Choices", "OptionA|OptionC", "5"},
    };
    for (const Row &row : rows) {
        QTest::addRow("%s \"%s\"", row.property, row.text)
            << QString::fromLatin1(row.property) << QByteArray(row.text) << row.read;
    }
}

namespace {

// A property's value as text, doubles in full with the sign of a zero,
// enumerations and flags as numbers.
QString valueText(const Sample *s, const QString &property)
{
    // Kind and Choices are taken from their members as numbers, which keeps the result free of how
    // a QVariant turns an enumeration into text.
    if (property == QLatin1String("Kind"))
        return QString::number(int(s->m_kind));
    if (property == QLatin1String("Choices"))
        return QString::number(int(s->m_choices));
    // A float is widened to double first, so the text shows what the member holds: 0.1 stored in
    // Gain comes out as 0.10000000149011612.
    const QVariant v = s->property(property.toLatin1().constData());
    if (v.userType() == QMetaType::Double || v.userType() == QMetaType::Float) {
        const double d = v.toDouble();
        if (std::isnan(d))
            return QStringLiteral("nan");
        if (std::isinf(d))
            return d > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");
        // -0.0 == 0 is true, so the sign has to be asked for separately.
        if (d == 0)
            return std::signbit(d) ? QStringLiteral("-0") : QStringLiteral("0");
        // 17 significant digits are enough to tell any two doubles apart.
        return QString::number(d, 'g', 17);
    }
    return v.toString();
}

} // namespace

// Runs a row twice, first with the property on the root and then on a Sample that the loader
// creates below a Label, since the two are set at different times.
void tst_Serializer::valueTexts()
{
    QFETCH(QString, property);
    QFETCH(QByteArray, text);
    QFETCH(QString, read);
    const QByteArray tag = property.toLatin1();
    const QByteArray element = "<" + tag + ">" + text + "</" + tag + ">";
    for (const bool onChild : {false, true}) {
        // On the root the element stands between Numbers and Tint, so that a value that disturbs
        // its neighbours is noticed below.
        const QByteArray document = onChild
            ? QByteArray("<Label><Caption>c</Caption><Sample>" + element + "</Sample></Label>")
            : QByteArray("<Sample><Numbers>4</Numbers>" + element + "<Tint>#010203</Tint></Sample>");
        writeFile(QStringLiteral("value.xml"), document);
        Label labelRoot;
        Sample sampleRoot;
        // Not zero, so that a zero read shows its sign.
        sampleRoot.m_ratio = 5;
        sampleRoot.m_gain = 5;
        QObject *root = onChild ? static_cast<QObject *>(&labelRoot) : &sampleRoot;
        // The announced warning must also come: Qt Test fails the test if it does not.
        if (read == QLatin1String("refused"))
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("loadXml .*value.xml")));
        SerializeToXML serializer;
        const bool loaded = serializer.loadXml(root, path(QStringLiteral("value.xml")), factory());
        if (read == QLatin1String("refused")) {
            QVERIFY2(!loaded, onChild ? "on a child" : "on the root");
            // The file is well formed and only its value is bad, hence Content and not Format. No
            // value is looked at after a refusal.
            QCOMPARE(serializer.error(), Serializer::Error::Content);
            continue;
        }
        QVERIFY2(loaded, qPrintable(serializer.errorString()));
        // Null when the child was not created, which is checked before it is used.
        const Sample *holder = onChild ? labelRoot.findChild<Sample *>() : &sampleRoot;
        QVERIFY(holder);
        // A new child's member already holds 0, which -0 equals: it stays.
        const QString expected = onChild && read == QLatin1String("-0") ? QStringLiteral("0") : read;
        QCOMPARE(valueText(holder, property), expected);
        if (!onChild) {
            QCOMPARE(sampleRoot.m_numbers, QList<int>{4});
            QCOMPARE(sampleRoot.m_tint, QColor(1, 2, 3));
        }
    }
}

// Files written by hand or by older versions: properties in any order,
// repeated, between child objects; each value lands on its own object.
void tst_Serializer::elementOrder_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("expected");

    // Count, Small and Text of the root, then Count and Small of its two Sample children, in the
    // form elementOrder() puts together. Rows that share this text differ only in how the file is
    // arranged.
    const QString expected = QStringLiteral("root 8 5 t | first 1 2 | second 3 4 |");
    QTest::newRow("declaration order")
        << QByteArray("<Sample><Flag>1</Flag><Count>8</Count><Small>5</Small><Text>t</Text>"
                      "<Sample><Count>1</Count><Small>2</Small></Sample>"
                      "<Sample><Count>3</Count><Small>4</Small></Sample></Sample>")
        << expected;
    QTest::newRow("reversed")
        << QByteArray("<Sample><Sample><Small>2</Small><Count>1</Count></Sample>"
                      "<Sample><Small>4</Small><Count>3</Count></Sample>"
                      "<Text>t</Text><Small>5</Small><Count>8</Count><Flag>1</Flag></Sample>")
        << expected;
    // The first child has no Small. The 5 that follows its end tag belongs to the root, so the
    // child must read as "1 0" and not as "1 5".
    QTest::newRow("between children")
        << QByteArray("<Sample><Count>8</Count><Sample><Count>1</Count></Sample><Small>5</Small>"
                      "<Sample><Count>3</Count><Small>4</Small></Sample><Text>t</Text>"
                      "<Flag>1</Flag></Sample>")
        << QStringLiteral("root 8 5 t | first 1 0 | second 3 4 |");
    // Small on the root comes as 9 and then 5, and Text as x and then t. The later value stands
    // even with other elements in between.
    QTest::newRow("repeated: the last counts")
        << QByteArray("<Sample><Count>1</Count><Count>8</Count><Flag>1</Flag><Small>9</Small><Text>x</Text>"
                      "<Small>5</Small><Text>t</Text>"
                      "<Sample><Count>1</Count><Small>7</Small><Count>1</Count><Small>2</Small></Sample>"
                      "<Sample><Small>4</Small><Count>3</Count><Small>4</Small></Sample></Sample>")
        << expected;
    // Label and KeyedRecord interrupt the properties of the root and of the first child. The
    // values after them must still go to the object whose element is open.
    QTest::newRow("other classes in between")
        << QByteArray("<Sample><Flag>1</Flag><Count>8</Count>"
                      "<Label><Caption>c</Caption><KeyedRecord><Value>6</Value></KeyedRecord></Label>"
                      "<Small>5</Small><Text>t</Text>"
                      "<Sample><Count>1</Count><Label><Caption>d</Caption></Label><Small>2</Small></Sample>"
                      "<Sample><Count>3</Count><Small>4</Small></Sample></Sample>")
        << expected;
}

void tst_Serializer::elementOrder()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, expected);
    writeFile(QStringLiteral("order.xml"), content);
    Sample root;
    SerializeToXML serializer;
    QVERIFY2(serializer.loadXml(&root, path(QStringLiteral("order.xml")), factory()),
             qPrintable(serializer.errorString()));
    QString seen = QStringLiteral("root %1 %2 %3 |").arg(root.m_count).arg(root.m_small).arg(root.m_text);
    // Only the Samples directly below the root: labels in between do not count, and neither would
    // a deeper Sample.
    const QList<Sample *> records = root.findChildren<Sample *>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(records.size(), 2);
    const char *names[] = {"first", "second"};
    for (int i = 0; i < 2; ++i)
        seen += QStringLiteral(" %1 %2 %3 |").arg(QLatin1String(names[i])).arg(records.at(i)->m_count).arg(records.at(i)->m_small);
    QCOMPARE(seen, expected);
    QVERIFY(root.m_flag);
}

// Shadowing declares Count as a text over the int Count of Sample. "seven" could not be read as an
// int at all, while 8 could, so the second record shows that the class decides and not the look of
// the value. The int in the base stays 0 in both.
void tst_Serializer::redeclaredPropertyName()
{
    writeFile(QStringLiteral("shadow.xml"),
              "<Label><Shadowing><Small>3</Small><Count>seven</Count></Shadowing>"
              "<Shadowing><Count>8</Count></Shadowing></Label>");
    Label root;
    SerializeToXML serializer;
    QVERIFY2(serializer.loadXml(&root, path(QStringLiteral("shadow.xml")), factory()),
             qPrintable(serializer.errorString()));
    const QList<Shadowing *> records = root.findChildren<Shadowing *>();
    QCOMPARE(records.size(), 2);
    QCOMPARE(records.at(0)->m_countText, QStringLiteral("seven"));
    QCOMPARE(records.at(0)->m_small, quint16(3));
    QCOMPARE(records.at(1)->m_countText, QStringLiteral("8"));
    QCOMPARE(records.at(0)->m_count, 0);
    QCOMPARE(records.at(1)->m_count, 0);
}

void tst_Serializer::appendAfterSave_data()
{
    // The mode picks who appends: in mode 0 it is the serialiser that saved the file, in modes 1
    // and 2 a new one for each call. In mode 2 the file has also been replaced before the first
    // append.
    QTest::addColumn<int>("mode");
    QTest::newRow("same serialiser") << 0;
    QTest::newRow("fresh serialiser per call") << 1;
    QTest::newRow("file changed in between") << 2;
}

// Saves a root with one label, appends three entries in separate calls and loads the file again.
// The entries must stand in order, directly below the root.
void tst_Serializer::appendAfterSave()
{
    QFETCH(int, mode);
    const QString file = path(QStringLiteral("append.xml"));
    Sample root;
    root.m_count = 9;
    auto *first = new Label;
    first->m_caption = QStringLiteral("child");
    first->setParent(&root);

    SerializeToXML writer;
    QVERIFY(writer.saveXml(&root, file, {}, false, true));
    if (mode == 2) {
        // Someone else rewrote the file with other content since.
        Sample other;
        other.m_count = 11;
        // Replaces the root with Count 9 and its label by one with Count 11 and no children.
        QVERIFY(SerializeToXML().saveXml(&other, file));
    }
    for (int i = 0; i < 3; ++i) {
        // Only carries the entry: appendXml() writes what hangs below it, and the holder leaves no
        // element of its own. It also frees the entry at the end of the round.
        QObject holder;
        auto *entry = new Sample;
        entry->m_count = 100 + i;
        entry->setParent(&holder);
        auto *note = new Label;
        note->m_caption = QStringLiteral("note %1").arg(i);
        note->setParent(entry);
        SerializeToXML fresh;
        SerializeToXML &serializer = mode == 0 ? writer : fresh;
        QVERIFY(serializer.appendXml(&holder, file, {}, false, false));
    }

    Sample loaded;
    QVERIFY(SerializeToXML().loadXml(&loaded, file, factory()));
    QCOMPARE(loaded.m_count, mode == 2 ? 11 : 9);
    const QList<Sample *> entries = loaded.findChildren<Sample *>(QStringLiteral("Sample"));
    QCOMPARE(entries.size(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(entries.at(i)->m_count, 100 + i);
        // The parent is checked because findChildren() searches the whole tree and would also find
        // entries nested in one another.
        QCOMPARE(entries.at(i)->parent(), &loaded);
        QCOMPARE(entries.at(i)->findChild<Label *>()->m_caption, QStringLiteral("note %1").arg(i));
    }
    // Three entries, plus the label of the first save where that file was not replaced.
    QCOMPARE(loaded.children().size(), mode == 2 ? 3 : 4);
}

// An append needs an existing file: a missing one is reported as a File error.
void tst_Serializer::appendToMissingFileFails()
{
    Label entry;
    SerializeToXML serializer;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("appendXml .*missing.xml")));
    QVERIFY(!serializer.appendXml(&entry, path(QStringLiteral("missing.xml"))));
    QCOMPARE(serializer.error(), Serializer::Error::File);
}

// Working copies are written in place; the text is the same as a safe
// write's, over a longer or a shorter file, and a failure is told alike.
void tst_Serializer::writesInPlaceAsSafeWritesDo_data()
{
    QTest::addColumn<int>("step");
    QTest::newRow("new file") << 0;
    QTest::newRow("over a longer file") << 1;
    QTest::newRow("append after another writer") << 2;
    QTest::newRow("folder missing") << 3;
}

// Goes through the same steps once with safe writes and once without, then compares the two files
// byte for byte.
void tst_Serializer::writesInPlaceAsSafeWritesDo()
{
    QFETCH(int, step);
    // Index 0 takes the text of the safe write, index 1 the one written in place.
    QByteArray written[2];
    for (const bool safe : {true, false}) {
        // The bool becomes 1 or 0 in the name, so inplace-1.xml is the safe write's file and
        // inplace-0.xml the one written in place.
        const QString file = step == 3 ? path(QStringLiteral("missing/inplace.xml"))
                                       : path(QStringLiteral("inplace-%1.xml").arg(safe));
        // The names are the same in all rows, so what the row before left behind has to go.
        QFile::remove(file);
        if (step == 1) {
            QFile longer(file);
            QVERIFY(longer.open(QIODevice::WriteOnly));
            // Filler to be overwritten: if the write in place did not cut the file to its new
            // length, a tail of x would remain and the comparison would fail.
            longer.write(QByteArray(4096, 'x'));
        }
        std::unique_ptr<Sample> tree = makeTree();
        SerializeToXML writer;
        writer.setSafeWrites(safe);
        if (step == 3) {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^saveXml .*inplace.xml")));
            QVERIFY(!writer.saveXml(tree.get(), file));
            QCOMPARE(writer.error(), Serializer::Error::File);
            // There is no file to read back, so both texts stay empty for this row and the
            // comparison below holds by itself.
            continue;
        }
        QVERIFY(writer.saveXml(tree.get(), file));
        if (step == 2) {
            // Rewritten by someone else: the append writes the whole file again.
            Sample other;
            other.m_count = 11;
            QVERIFY(SerializeToXML().saveXml(&other, file));
            QObject holder;
            auto *entry = new Label;
            entry->m_caption = QStringLiteral("appended");
            entry->setParent(&holder);
            // The serialiser that made the first save also appends, although the file is no longer
            // the one it wrote. Count 11 at the end shows that the other writer's content was
            // kept.
            QVERIFY(writer.appendXml(&holder, file));
        }
        QFile in(file);
        QVERIFY(in.open(QIODevice::ReadOnly));
        written[safe ? 0 : 1] = in.readAll();
    }
    QCOMPARE(written[1], written[0]);
    if (step != 3) {
        Sample loaded;
        // The comparison shows only that both texts are equal; loading one of them shows that they
        // can also be read.
        QVERIFY(SerializeToXML().loadXml(&loaded, path(QStringLiteral("inplace-0.xml")), factory()));
        QCOMPARE(loaded.m_count, step == 2 ? 11 : std::numeric_limits<int>::min());
    }
}

void tst_Serializer::badXml_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("countAfter");
    QTest::addColumn<int>("childrenAfter");

    // Two kinds of failure run through these rows. A Format error means the text as a whole is
    // unusable, and the root keeps its Count of 3 and gets no children, whatever stood before the
    // fault. A Content error means single entries were refused while the rest was still applied,
    // so Count is 8 where the file holds a good one.
    const int untouched = 3; // the root's Count before loading
    const int format = int(Serializer::Error::Format);
    const int content = int(Serializer::Error::Content);
    // A null QByteArray stands for no file at all; the next row has an empty one that is not null,
    // for which a file is written.
    QTest::newRow("missing file") << QByteArray() << int(Serializer::Error::File) << untouched << 0;
    QTest::newRow("empty file") << QByteArray("") << format << untouched << 0;
    QTest::newRow("not xml") << QByteArray("just some words") << format << untouched << 0;
    // Count and the first Label are complete before the text breaks off, yet neither may reach the
    // root.
    QTest::newRow("truncated") << QByteArray("<Sample><Count>8</Count><Label><Caption>a</Caption></Label><Lab")
                               << format << untouched << 0;
    QTest::newRow("mismatched tags") << QByteArray("<Sample><Count>8</Count><Label></Sample>") << format << untouched << 0;
    QTest::newRow("element inside a value") << QByteArray("<Sample><Count>8<Label/></Count></Sample>") << format << untouched << 0;
    QTest::newRow("doctype with entities")
        << QByteArray("<!DOCTYPE Sample [<!ENTITY a \"aaaa\">]><Sample><Text>&a;</Text></Sample>") << format << untouched << 0;
    QTest::newRow("text between elements") << QByteArray("<Sample>loose<Count>8</Count></Sample>") << format << untouched << 0;
    // Mystery is skipped with everything inside it, so of the two labels only the outer one
    // becomes a child.
    QTest::newRow("unknown key skipped")
        << QByteArray("<Sample><Count>8</Count><Mystery><Label/></Mystery><Label><Caption>b</Caption></Label></Sample>")
        << content << 8 << 1;
    // The bad Count leaves the old value, and the Label after it is still created.
    QTest::newRow("word for a number")
        << QByteArray("<Sample><Count>eight</Count><Label/></Sample>") << content << untouched << 1;
    QTest::newRow("number out of range")
        << QByteArray("<Sample><Small>70000</Small><Count>8</Count></Sample>") << content << 8 << 0;
    QTest::newRow("unknown enumeration key")
        << QByteArray("<Sample><Kind>Medium</Kind><Count>8</Count></Sample>") << content << 8 << 0;
    // The keys of Mode have the numbers 0 to 2, so 7 names none of them.
    QTest::newRow("enumeration number without key")
        << QByteArray("<Sample><Kind>7</Kind><Count>8</Count></Sample>") << content << 8 << 0;
    // 9 is 8 + 1. OptionA is known, but the flags end at 4, so the value is refused as a whole.
    QTest::newRow("flag number outside the flags")
        << QByteArray("<Sample><Choices>9</Choices><Count>8</Count></Sample>") << content << 8 << 0;
    QTest::newRow("read-only property")
        << QByteArray("<Sample><Computed>1</Computed><Count>8</Count></Sample>") << content << 8 << 0;

    // 300 labels inside each other: well formed, but beyond the depth the loader accepts. It is
    // refused as a Format error, before anything is created.
    QByteArray deep;
    for (int i = 0; i < 300; ++i)
        deep += "<Label>";
    for (int i = 0; i < 300; ++i)
        deep += "</Label>";
    QTest::newRow("nesting too deep") << "<Sample>" + deep + "</Sample>" << format << untouched << 0;
}

// The root starts with Count 3, so a value left alone can be told from one read as 8 and from a
// default 0.
void tst_Serializer::badXml()
{
    QFETCH(QByteArray, content);
    QFETCH(int, error);
    QFETCH(int, countAfter);
    QFETCH(int, childrenAfter);

    const QString file = path(QStringLiteral("bad.xml"));
    QFile::remove(file);
    if (!content.isNull())
        writeFile(QStringLiteral("bad.xml"), content);

    Sample root;
    root.m_count = 3;
    // An unknown key alone still makes loadXml() return false with a Content error, but it is
    // logged as information and not as a warning.
    SerializeToXML serializer;
    // Keys without creator are expected by readers that take only some kinds.
    const bool onlyUnknownKey = QByteArray(QTest::currentDataTag()).startsWith("unknown key");
    QTest::ignoreMessage(onlyUnknownKey ? QtInfoMsg : QtWarningMsg, QRegularExpression(QStringLiteral("loadXml .*bad.xml")));
    QVERIFY(!serializer.loadXml(&root, file, factory()));
    QCOMPARE(int(serializer.error()), error);
    QVERIFY(!serializer.errorString().isEmpty());
    QCOMPARE(root.m_count, countAfter);
    QCOMPARE(root.children().size(), childrenAfter);
}

void tst_Serializer::badJson_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("countAfter");
    QTest::addColumn<int>("childrenAfter");

    // As for XML, Format leaves the root as it was and Content applies the good entries.
    const int format = int(Serializer::Error::Format);
    const int content = int(Serializer::Error::Content);
    QTest::newRow("not json") << QByteArray("<Sample/>") << format << 3 << 0;
    QTest::newRow("truncated")
        << QByteArray(R"({"key":"Sample","properties":{"Count":8},"children":[{"key":"Label"})") << format << 3 << 0;
    QTest::newRow("array at top") << QByteArray("[]") << format << 3 << 0;
    QTest::newRow("children not an array")
        << QByteArray(R"({"key":"Sample","properties":{"Count":8},"children":5})") << format << 3 << 0;
    // The first child is valid, but the second has no key. The whole text is refused, so not even
    // the first Label is created.
    QTest::newRow("child without key")
        << QByteArray(R"({"key":"Sample","properties":{"Count":8},"children":[{"key":"Label"},{}]})") << format << 3 << 0;
    QTest::newRow("unknown key skipped")
        << QByteArray(R"({"key":"Sample","properties":{"Count":8},"children":[{"key":"Mystery"},{"key":"Label"}]})")
        << content << 8 << 1;
    QTest::newRow("text for a number")
        << QByteArray(R"({"key":"Sample","properties":{"Count":"x","Flag":true}})") << content << 3 << 0;
    // 1.5 is neither rounded nor cut for an int property: Count stays 3.
    QTest::newRow("fraction for an integer")
        << QByteArray(R"({"key":"Sample","properties":{"Count":1.5}})") << content << 3 << 0;
    // JSON has its own true and false, so a number is no bool here. The Count after it is still
    // applied.
    QTest::newRow("number for a bool")
        << QByteArray(R"({"key":"Sample","properties":{"Flag":3,"Count":8}})") << content << 8 << 0;
    QTest::newRow("unknown property")
        << QByteArray(R"({"key":"Sample","properties":{"Nope":1,"Count":8}})") << content << 8 << 0;
}

// Same checks as badXml(), except that the text is handed over directly and no file is involved.
void tst_Serializer::badJson()
{
    QFETCH(QByteArray, content);
    QFETCH(int, error);
    QFETCH(int, countAfter);
    QFETCH(int, childrenAfter);

    Sample root;
    root.m_count = 3;
    SerializeToJson serializer;
    // As in badXml(), a key without a creator is logged as information only.
    const bool onlyUnknownKey = QByteArray(QTest::currentDataTag()).startsWith("unknown key");
    QTest::ignoreMessage(onlyUnknownKey ? QtInfoMsg : QtWarningMsg, QRegularExpression(QStringLiteral("^loadJson")));
    QVERIFY(!serializer.loadJson(&root, content, factory()));
    QCOMPARE(int(serializer.error()), error);
    QCOMPARE(root.m_count, countAfter);
    QCOMPARE(root.children().size(), childrenAfter);
}

void tst_Serializer::refusedWrites_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("child named like a property of its parent") << 0;
    QTest::newRow("control character in a text") << 1;
    QTest::newRow("object name that is no element name") << 2;
}

// The tree itself cannot be put into XML, so saveXml() must report a Content error and leave no
// file behind.
void tst_Serializer::refusedWrites()
{
    QFETCH(int, kind);
    Sample root;
    if (kind == 0) {
        auto *clash = new Clashing;
        clash->setParent(&root);
        // The child would be written as a Count element, which a reader could not tell from the
        // Count property of the root.
        clash->setObjectName(QStringLiteral("Count"));
    } else if (kind == 1) {
        // XML 1.0 has no way to hold U+0007, not even as a character reference.
        // controlCharactersTravelInJson() saves the same text as JSON.
        root.m_text = QStringLiteral("bell\x07");
    } else {
        // An element name cannot contain a space.
        root.setObjectName(QStringLiteral("two words"));
    }
    const QString file = path(QStringLiteral("refused.xml"));
    // A file left by the row before would make the last check fail.
    QFile::remove(file);
    SerializeToXML serializer;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^saveXml")));
    QVERIFY(!serializer.saveXml(&root, file));
    QCOMPARE(serializer.error(), Serializer::Error::Content);
    QVERIFY(!QFile::exists(file));
}

// JSON can write such a character as an escape, so the text that refusedWrites() sees refused in
// XML must come back unchanged here.
void tst_Serializer::controlCharactersTravelInJson()
{
    Sample root;
    root.m_text = QStringLiteral("bell\x07");
    QByteArray text;
    QVERIFY(SerializeToJson().saveJson(&root, text, QJsonDocument::Indented));
    Sample loaded;
    QVERIFY(SerializeToJson().loadJson(&loaded, text, factory()));
    QCOMPARE(loaded.m_text, root.m_text);
}

void tst_Serializer::compactJsonAsTheDocumentWritesIt_data()
{
    // A null text leaves the one from fill() in place; an empty one that is not null replaces it.
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("count");
    QTest::addColumn<qint64>("big");
    QTest::addColumn<int>("small");
    QTest::addColumn<bool>("flag");
    // 2^53: up to here a double holds each whole number exactly, while 2^53 + 1 has no double of
    // its own. The rows use values on both sides of this border, with both signs.
    constexpr qint64 exact = qint64(1) << 53;
    QTest::newRow("filled") << QString() << 0.1 << std::numeric_limits<int>::min() << qint64(0) << 0 << false;
    QTest::newRow("control characters") << QStringLiteral("a\x01\x07\x1f\x7f\b\f\n\r\t") << -0.0 << 0 << exact
                                        << 65535 << true;
    QTest::newRow("quotes and slashes") << QStringLiteral("\"\\/\\\\\"") << 1e300 << std::numeric_limits<int>::max()
                                        << -exact << 1 << false;
    QTest::newRow("wide characters") << QStringLiteral("中文 é \U0001F600") << 1e-7 << -1 << exact + 1 << 0 << true;
    // Two halves of surrogate pairs with an x between them, so neither forms a character. The
    // writer still has to produce what QJsonDocument produces.
    QTest::newRow("lone halves") << (QString(QChar(0xD800)) + QLatin1Char('x') + QChar(0xDC00)) << 123456789.125 << 7
                                 << -exact - 1 << 255 << false;
    // JSON has no number for infinity, so the compact text must use the same substitute as the
    // document.
    QTest::newRow("not finite") << QStringLiteral("x") << std::numeric_limits<double>::infinity() << 1
                                << std::numeric_limits<qint64>::max() << 256 << true;
    QTest::newRow("empty text") << QStringLiteral("") << 2.5 << 10 << std::numeric_limits<qint64>::min() << 2 << false;
    // Escapes in the middle of long stretches that need none, and in the next row at the very
    // start and end. These are the places where a writer that copies plain runs in one piece could
    // lose or repeat a character.
    QTest::newRow("escapes inside plain runs")
        << QStringLiteral("plain run, then \"quoted\" and\ttabbed, a \\ slash, é, \x01 and more plain text")
        << 0.5 << 1000000 << qint64(-10) << 9 << true;
    QTest::newRow("escapes at both ends") << QStringLiteral("\nplain in the middle\\") << -1.5 << -1000000
                                          << qint64(9999999999) << 10 << false;
}

// The compact text is the one QJsonDocument makes of the same tree, byte for
// byte: readers of the monitoring replies and stored files see no change.
void tst_Serializer::compactJsonAsTheDocumentWritesIt()
{
    // The reference comes from the serialiser's own indented text, parsed by QJsonDocument and
    // written out again as compact. A change to the indented form therefore also changes what is
    // compared here.
    QFETCH(QString, text);
    QFETCH(double, ratio);
    QFETCH(int, count);
    QFETCH(qint64, big);
    QFETCH(int, small);
    QFETCH(bool, flag);
    auto root = makeTree();
    if (!text.isNull())
        root->m_text = text;
    root->m_ratio = ratio;
    root->m_count = count;
    root->m_big = big;
    root->m_small = quint16(small);
    root->m_flag = flag;
    QByteArray indented;
    QVERIFY(SerializeToJson().saveJson(root.get(), indented, QJsonDocument::Indented));
    QJsonParseError parsed;
    const QJsonDocument document = QJsonDocument::fromJson(indented, &parsed);
    // Checked first, since a failed parse gives an empty document and the comparison would then
    // say little.
    QCOMPARE(parsed.error, QJsonParseError::NoError);
    QByteArray compact;
    QVERIFY(SerializeToJson().saveJson(root.get(), compact, QJsonDocument::Compact));
    QCOMPARE(compact, document.toJson(QJsonDocument::Compact));
}

// Readings repeat from one record to the next, and many distinct ones
// follow each other: every record's number is still its own, in the form
// the document gives it (whole numbers, fractions, signed zero, extremes).
void tst_Serializer::compactJsonRepeatedNumbersAsTheDocumentWritesThem()
{
    // 0.0 and -0.0 stand side by side because they compare equal but are different numbers in the
    // text. 9007199254740993.0 rounds to the value before it, which gives a true repeat, and
    // 4.9e-324 is the smallest double above zero.
    QVector<double> values{0.0, -0.0, 1.0, -1.0, 0.1, 0.2, 1.0 / 3.0, 5.05, 12.5, 1e-300, 4.9e-324, 1e300,
                           9007199254740992.0, 9007199254740993.0, 1.8446744073709552e19, -1.5e-5};
    // Fills the 16 values above up to 1500. For i = 0 the term gives -3, for i = 3 the first
    // factor is 0 and leaves 0.003.
    for (int i = 0; values.size() < 1500; ++i)
        values << (i % 7 - 3) * (1.0 + i / 64.0) + i * 0.001;
    Sample root;
    // The second pass takes Ratio from the end of the list, so it starts with the value the first
    // pass ended on and meets the others again after ever longer gaps.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < values.size(); ++i) {
            auto *record = new Sample;
            record->m_ratio = values.at(pass ? values.size() - 1 - i : i);
            record->m_count = i;
            // The record's own list value and the one after it, with the index wrapping to 0
            // behind the last. In the first pass this puts a number in Ratio, in Levels and again
            // in the next record.
            record->m_levels = {values.at(i), values.at((i + 1) % values.size())};
            record->setParent(&root);
        }
    }
    // From here on the same comparison as in compactJsonAsTheDocumentWritesIt(), now for 3000
    // records in one text, so a number taken from the wrong record shows up as a difference.
    QByteArray indented;
    QVERIFY(SerializeToJson().saveJson(&root, indented, QJsonDocument::Indented));
    QJsonParseError parsed;
    const QJsonDocument document = QJsonDocument::fromJson(indented, &parsed);
    QCOMPARE(parsed.error, QJsonParseError::NoError);
    QByteArray compact;
    QVERIFY(SerializeToJson().saveJson(&root, compact, QJsonDocument::Compact));
    QCOMPARE(compact, document.toJson(QJsonDocument::Compact));
}

QTEST_GUILESS_MAIN(tst_Serializer)
#include "tst_serializer.moc"
