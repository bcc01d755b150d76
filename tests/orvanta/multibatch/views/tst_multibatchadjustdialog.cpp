// The entry dialog of the multi-batch adjustment: screen map, the file
// and manual ways in, and every failure leaving correction preprocessing.
// The accessor's requests are held by a fake link; its results are
// delivered by the test.
#include "batchmodelmanager.h"
#include "coefadjuestcmd.h"
#include "colorgamutinfofile.h"
#include "correctionpreprocessingaccessor.h"
#include "fakelinkproxy.h"
#include "multibatchadjustdialog.h"
#include "multibatchutils.h"
#include "serializebatchmodelmanager.h"
#include "viewfixture.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

using BoolMap = QMap<QString, bool>;

namespace {
QList<QUuid> batchIds()
{
    QList<QUuid> ids;
    for (SingleBatchData *batch : BatchModelManager::instance()->getBatchList())
        ids << batch->getUuid();
    return ids;
}
} // namespace

class TestMultiBatchAdjustDialog : public QObject
{
    Q_OBJECT

    QStringList m_boxes;
    FakeLinkProxy m_link;

    // A gamut file with batches 9, 2 and 5 (out of order on purpose).
    // Batch 5's result coefficients: as saved, missing, or all zero (no
    // inverse).
    enum class Batch5Result { Saved, Missing, Singular };
    QString writeGamutFile(const QString &folder, const QString &longName = QString(),
                           Batch5Result result = Batch5Result::Saved)
    {
        ColorGamutInfo info;
        for (int n : {9, 2, 5}) {
            auto *c = new BatchCoefficient;
            c->redRCoef = 2000 + n;
            c->greenGCoef = 2047;
            c->blueBCoef = 2047;
            if (n == 5 && result == Batch5Result::Singular)
                *c = BatchCoefficient();
            if (n == 5 && result == Batch5Result::Missing)
                delete c;
            else
                info.ExtendCoefResult.insert(n, c);
            info.DicBatchName.insert(n, n == 5 && !longName.isEmpty() ? longName : QStringLiteral("Batch %1").arg(n));
            auto *state = new BatchStateData;
            state->GunMeasurementPrecisionList.append(GunMeasurementPrecision::getDefaultGunMeasurementPrecision(Gun_Red));
            state->GunMeasurementPrecisionList.append(
                GunMeasurementPrecision::getDefaultGunMeasurementPrecision(Gun_Green));
            info.BatchSData.insert(n, state);
        }
        const QString path = folder + QStringLiteral("/session.lxy");
        ColorGamutInfoOpertion op;
        if (!op.saveToXmlFile(path, info))
            return QString();
        return path;
    }

private slots:
    void initTestCase()
    {
        MultiBatchViews::setMessageBoxHook([this](QWidget *, int, const QString &title, const QString &text) {
            m_boxes << title + QLatin1Char('/') + text;
            return 0;
        });
        m_link.holdWhen(FakeLinkProxy::any());
        CoefAdjuestCmd::instance()->setProxy(&m_link);
    }
    void cleanupTestCase()
    {
        MultiBatchViews::setMessageBoxHook({});
        MultiBatchAdjustDialog::setFileChooser({});
        CoefAdjuestCmd::instance()->setProxy(nullptr);
    }
    void init()
    {
        m_boxes.clear();
        freshSession(2);
    }

    void screenMapKeys()
    {
        TwoScreens s;
        // A third screen whose last cabinet is named like the first screen,
        // and a screen without cabinets.
        ScreenDataInEditZone *again = s.screens.addScreen(QStringLiteral("C"));
        CabinetInfo *renamed = s.screens.addCabinet(again, s.device1, 1, 0, 0, 0, 64, 64);
        renamed->setScreenName(QStringLiteral("A"));
        s.screens.addScreen(QStringLiteral("D"));
        QList<ScreenDataInEditZone *> list = s.screens.screens();
        MultiBatchAdjustDialog dialog;
        dialog.setLinkProxy(&m_link);
        dialog.initData(&list);
        const QMap<QString, QList<CabinetInfo>> map = dialog.screenMap();
        QCOMPARE(map.keys(), (QStringList{QString(), QStringLiteral("A"), QStringLiteral("B")}));
        QCOMPARE(map.value(QStringLiteral("A")).size(), 1); // the later screen's
        QVERIFY(map.value(QString()).isEmpty());
        QCOMPARE(map.value(QStringLiteral("B")).size(), 3);
        QVERIFY(dialog.manualRadioButton()->isChecked());
        QVERIFY(!dialog.filePathEdit()->isEnabled());
        QCOMPARE(dialog.size(), QSize(400, 250));
    }

    void emptyPathStartsNothing()
    {
        TwoScreens s;
        MultiBatchAdjustDialog dialog;
        dialog.setLinkProxy(&m_link);
        dialog.initData(&s.list);
        m_link.clearRequests();
        QTest::mouseClick(dialog.fileRadioButton(), Qt::LeftButton);
        QVERIFY(dialog.filePathEdit()->isEnabled());
        QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
        QCOMPARE(m_boxes, QStringList{QStringLiteral("提示/文件路径为空，请重新选择。")});
        QVERIFY(!dialog.processingWidget()->isVisible());
        QVERIFY(!dialog.accessor()->isRunning());
        QCOMPARE(m_link.requestCount(), 0);
    }

    void manualEntry()
    {
        TwoScreens s;
        MultiBatchAdjustDialog dialog;
        dialog.setLinkProxy(&m_link);
        dialog.initData(&s.list);
        dialog.show();
        QSignalSpy clicked(&dialog, &MultiBatchAdjustDialog::signal_multiBatchAdjustClicked);
        dialog.accept(); // before a successful enter: stays open
        QVERIFY(dialog.isVisible());
        QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
        QVERIFY(dialog.processingWidget()->isVisible());
        QVERIFY(dialog.accessor()->isRunning());
        emit dialog.accessor()->signal_enterCorrectionPreprocessing(
            BoolMap{{QStringLiteral("A"), true}, {QStringLiteral("B"), true}});
        QVERIFY(!dialog.processingWidget()->isVisible());
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.at(0).at(0).toInt(), 0);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.isVisible());
        QCOMPARE(BatchModelManager::instance()->getOpreType(), OpreType_Manual);
        QVERIFY(m_boxes.isEmpty());

        // Leaving after the adjustment reports the accessor's result.
        QSignalSpy exited(&dialog, &MultiBatchAdjustDialog::signal_exitCorrectionProcessing);
        dialog.exitCorrectionProcessing();
        emit dialog.accessor()->signal_exitCorrectionProcessing(BoolMap{{QStringLiteral("A"), false}});
        QCOMPARE(exited.count(), 1);
        QCOMPARE(exited.at(0).at(0).toBool(), false);
    }

    // A failed screen: message, then the screens are taken out again with
    // the overlay up until that has reported.
    void failedScreenLeavesCorrection()
    {
        TwoScreens s;
        MultiBatchAdjustDialog dialog;
        dialog.setLinkProxy(&m_link);
        dialog.initData(&s.list);
        dialog.show();
        QSignalSpy clicked(&dialog, &MultiBatchAdjustDialog::signal_multiBatchAdjustClicked);
        QSignalSpy exited(&dialog, &MultiBatchAdjustDialog::signal_exitCorrectionProcessing);
        QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
        emit dialog.accessor()->signal_enterCorrectionPreprocessing(
            BoolMap{{QStringLiteral("A"), true}, {QStringLiteral("B"), false}});
        QCOMPARE(m_boxes, QStringList{QStringLiteral("提示/初始化失败。")});
        QCOMPARE(clicked.count(), 0);
        QVERIFY(dialog.isVisible());
        QVERIFY(dialog.processingWidget()->isVisible());
        emit dialog.accessor()->signal_exitCorrectionProcessing(
            BoolMap{{QStringLiteral("A"), true}, {QStringLiteral("B"), true}});
        QVERIFY(!dialog.processingWidget()->isVisible());
        QCOMPARE(exited.count(), 1);
        QCOMPARE(exited.at(0).at(0).toBool(), true);
        // A late second enter result changes nothing.
        emit dialog.accessor()->signal_enterCorrectionPreprocessing(BoolMap{{QStringLiteral("A"), true}});
        QCOMPARE(clicked.count(), 0);
    }

    void missedDeadlineCountsAsFailure()
    {
        TwoScreens s;
        MultiBatchAdjustDialog::setTimeScale(0.0001);
        MultiBatchAdjustDialog dialog;
        dialog.setLinkProxy(&m_link);
        dialog.initData(&s.list);
        QSignalSpy exited(&dialog, &MultiBatchAdjustDialog::signal_exitCorrectionProcessing);
        QSignalSpy clicked(&dialog, &MultiBatchAdjustDialog::signal_multiBatchAdjustClicked);
        QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
        QVERIFY(dialog.deadlineTimer()->isActive());
        QTRY_COMPARE(m_boxes, QStringList{QStringLiteral("提示/初始化失败。")});
        // The leave misses its deadline too: reported as a failed restore.
        QTRY_COMPARE(exited.count(), 1);
        QCOMPARE(exited.at(0).at(0).toBool(), false);
        QVERIFY(!dialog.processingWidget()->isVisible());
        emit dialog.accessor()->signal_enterCorrectionPreprocessing(BoolMap{{QStringLiteral("A"), true}});
        QCOMPARE(clicked.count(), 0);
        MultiBatchAdjustDialog::setTimeScale(1.0);
    }

    void fileEntry()
    {
        QTemporaryDir dir;
        const QString path = writeGamutFile(dir.path());
        QVERIFY(!path.isEmpty());
        TwoScreens s;
        MultiBatchAdjustDialog::setFileChooser([path](QWidget *) { return path; });
        MultiBatchAdjustDialog dialog;
        dialog.setLinkProxy(&m_link);
        dialog.initData(&s.list);
        dialog.show();
        const QList<QUuid> before = batchIds();
        QSignalSpy clicked(&dialog, &MultiBatchAdjustDialog::signal_multiBatchAdjustClicked);
        QTest::mouseClick(dialog.fileRadioButton(), Qt::LeftButton);
        QTest::mouseClick(dialog.fileSelectButton(), Qt::LeftButton);
        QCOMPARE(dialog.filePathEdit()->text(), path);
        QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
        emit dialog.accessor()->signal_enterCorrectionPreprocessing(BoolMap{{QStringLiteral("A"), true}});
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.at(0).at(0).toInt(), 1);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        BatchModelManager *model = BatchModelManager::instance();
        QCOMPARE(model->getOpreType(), OpreType_FromFile);
        const QList<QUuid> ids = batchIds();
        QCOMPARE(ids.size(), 3);
        const int defaultGuns = [] {
            BatchModelManager probe;
            const QUuid id = QUuid::createUuid();
            probe.addSingleBatchData(id);
            return probe.getSingleBatchData(id)->getBatchGunCfg().size();
        }();
        QList<int> numbers;
        for (const QUuid &id : ids) {
            QVERIFY(!before.contains(id));
            SingleBatchData *batch = model->getSingleBatchData(id);
            numbers << batch->getBatchIndex();
            QCOMPARE(batch->getBatchName(), QStringLiteral("Batch %1").arg(batch->getBatchIndex()));
            QCOMPARE(batch->getResultBatchCoef()->redRCoef, 2000 + batch->getBatchIndex());
            QCOMPARE(batch->getBalanceAdjustBatchCoef()->redRCoef, 2000 + batch->getBatchIndex());
            QCOMPARE(batch->getResultBatchSettingCoef()->redRCoef, 2000 + batch->getBatchIndex());
            QCOMPARE(batch->getBatchSData().size(), 1);
            // The file's entries follow those a new batch starts with.
            const QList<GunMeasurementPrecision *> &guns = batch->getBatchGunCfg();
            QCOMPARE(guns.size(), defaultGuns + 2);
            QCOMPARE(guns.at(defaultGuns)->GMPColor, int(Gun_Red));
            QCOMPARE(guns.at(defaultGuns + 1)->GMPColor, int(Gun_Green));
        }
        std::sort(numbers.begin(), numbers.end());
        QCOMPARE(numbers, (QList<int>{2, 5, 9}));
    }

    void unreadableFiles_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("told");
        // %1: the file's path. Each refusal says why and what to do.
        QTest::newRow("missing") << 0 << QStringLiteral("色域文件%1不存在，请重新选择。");
        QTest::newRow("name over 32") << 1
                                      << QStringLiteral("批次名“%1…”超过32个字符，无法使用。").arg(QString(32, QLatin1Char('n')));
        QTest::newRow("not a gamut file")
            << 2
            << QStringLiteral("无法读取色域文件%1：它不是多批次调节保存的色域文件，或已损坏。请选择多批次调节保存的色域文件。");
        // A session the window exported: why, and where it is taken.
        QTest::newRow("a saved session with areas")
            << 3 << QStringLiteral("此文件是批次会话文件，不含已调整的批次。请选择手动调整，在其中导入此文件。");
        // Applying such a batch would write zeros (a black screen) to its
        // apply areas' cards.
        const QString noResult =
            QStringLiteral("此文件中批次“Batch 5”没有可用的调整结果系数（缺失或不可逆）。请选择多批次调节保存的完整色域文件。");
        QTest::newRow("a batch without result coefficients") << 4 << noResult;
        QTest::newRow("a batch whose result has no inverse") << 5 << noResult;
    }
    void unreadableFiles()
    {
        QFETCH(int, kind);
        QFETCH(QString, told);
        QTemporaryDir dir;
        QString path = dir.path() + QStringLiteral("/none.lxy");
        if (kind == 1)
            path = writeGamutFile(dir.path(), QString(33, QLatin1Char('n')));
        if (kind == 4 || kind == 5)
            path = writeGamutFile(dir.path(), QString(), kind == 4 ? Batch5Result::Missing : Batch5Result::Singular);
        if (kind == 2) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("<BatchModelManager/>");
        }
        if (kind == 3) {
            TwoScreens screens;
            for (SingleBatchData *batch : BatchModelManager::instance()->getBatchList())
                batch->ListAreaInfo << areaOn(screens.grid.first(), QRect(0, 0, 64, 64));
            path = dir.path() + QStringLiteral("/session.xml");
            QVERIFY(SerializeBatchModelManager::serializeToXml(path, BatchModelManager::instance()));
        }
        if (kind != 1 && kind != 4 && kind != 5)
            told.replace(QStringLiteral("%1"), QDir::toNativeSeparators(path));
        const QList<QUuid> before = batchIds();
        QVERIFY(!MultiBatchAdjustDialog::loadAdjustFile(path));
        QCOMPARE(batchIds(), before);

        TwoScreens s;
        MultiBatchAdjustDialog::setFileChooser([path](QWidget *) { return path; });
        MultiBatchAdjustDialog dialog;
        dialog.setLinkProxy(&m_link);
        dialog.initData(&s.list);
        QSignalSpy exited(&dialog, &MultiBatchAdjustDialog::signal_exitCorrectionProcessing);
        QTest::mouseClick(dialog.fileRadioButton(), Qt::LeftButton);
        QTest::mouseClick(dialog.fileSelectButton(), Qt::LeftButton);
        QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
        emit dialog.accessor()->signal_enterCorrectionPreprocessing(BoolMap{{QStringLiteral("A"), true}});
        QCOMPARE(m_boxes, QStringList{QStringLiteral("提示/") + told});
        QVERIFY(dialog.processingWidget()->isVisible());
        emit dialog.accessor()->signal_exitCorrectionProcessing(BoolMap{{QStringLiteral("A"), true}});
        QCOMPARE(exited.count(), 1);
        QCOMPARE(batchIds(), before);
    }

    // A new initData while the old accessor still leaves keeps that one
    // alive until its leave has reported.
    void leavingAccessorOutlivesInitData()
    {
        TwoScreens s;
        MultiBatchAdjustDialog dialog;
        dialog.setLinkProxy(&m_link);
        dialog.initData(&s.list);
        QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
        QPointer<CorrectionPreprocessingAccessor> old = dialog.accessor();
        emit old->signal_enterCorrectionPreprocessing(BoolMap{{QStringLiteral("A"), false}});
        QVERIFY(old->isRunning());
        dialog.initData(&s.list);
        QVERIFY(old);
        QVERIFY(dialog.accessor() != old.data());
        emit old->signal_exitCorrectionProcessing(BoolMap{{QStringLiteral("A"), true}});
        QTRY_VERIFY(!old);
    }

    // A running accessor that never reports goes with the dialog.
    void retiredAccessorGoesWithTheDialog()
    {
        TwoScreens s;
        QPointer<CorrectionPreprocessingAccessor> old;
        {
            MultiBatchAdjustDialog dialog;
            dialog.setLinkProxy(&m_link);
            dialog.initData(&s.list);
            QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
            old = dialog.accessor();
            QVERIFY(old->isRunning());
            dialog.initData(&s.list);
            QVERIFY(old);
        }
        QVERIFY(!old);
    }
};

QTEST_MAIN(TestMultiBatchAdjustDialog)
#include "tst_multibatchadjustdialog.moc"
