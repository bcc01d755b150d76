// Session import and export and the colour gamut file of the adjustment
// window: a round trip, refused files that leave the session as it was,
// rounding, Save's refusals and a gamut file read back by the entry dialog.
#include "batchadjustscreen.h"
#include "fakelinkproxy.h"
#include "multibatchadjustdialog.h"
#include "batchitemwidget.h"
#include "multibatchadjustmainwidget.h"
#include "multibatchcoefficientadjustwidget.h"
#include "multibatchcontroller.h"
#include "elidingcontrols.h"
#include "multibatchinfolistwidget.h"
#include "multibatchoriginalvaluewidget.h"
#include "multibatchviewwidget.h"
#include "multibatchutils.h"
#include "viewfixture.h"
#include "savefault.h"

#include <QComboBox>
#include <QTableWidget>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QStandardPaths>
#include <memory>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

class TestMultiBatchAdjustFiles : public QObject
{
    Q_OBJECT

    FakeLinkProxy m_link;
    QStringList m_boxes;
    QList<int> m_kinds; // the box kind of each of m_boxes
    int m_questionAnswer = 0; // what a question box answers
    QString m_path;
    QStringList m_folders; // the folder each chooser opened in
    QTemporaryDir m_dir;

    QList<SingleBatchData *> batches() const { return BatchModelManager::instance()->getBatchList().values(); }

    // Two named batches with a sample area each and one state record.
    void fillSession(TwoScreens &s)
    {
        int i = 0;
        for (SingleBatchData *batch : batches()) {
            batch->BatchName = QStringLiteral("Lot %1").arg(i);
            batch->ListAreaInfo << areaOn(s.grid.at(i), QRect(0, 0, 128, 128));
            if (batch->BatchSData.isEmpty()) {
                // The state of that area, as the area's selection makes it.
                auto *state = new BatchStateData;
                state->SelectWidth = 128;
                state->SelectHeight = 128;
                batch->BatchSData << state;
            }
            *batch->getResultAdjustBatchCoef() = *batch->getOriginalCoef();
            ++i;
        }
    }

    QStringList names() const
    {
        QStringList list;
        for (SingleBatchData *batch : batches())
            list << batch->getBatchName();
        list.sort();
        return list;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        MultiBatchViews::setMessageBoxHook([this](QWidget *, int kind, const QString &title, const QString &text) {
            m_boxes << title + QLatin1Char('/') + text;
            m_kinds << kind;
            return kind == MultiBatchViews::QuestionBox ? m_questionAnswer : 0;
        });
        MultiBatchAdjustMainWidget::setFileChooser([this](bool, const QString &, const QString &folder, const QString &) {
            m_folders << folder;
            return m_path;
        });
    }
    void cleanupTestCase()
    {
        MultiBatchViews::setMessageBoxHook({});
        MultiBatchAdjustMainWidget::setFileChooser({});
    }
    void init()
    {
        m_boxes.clear();
        m_kinds.clear();
        m_folders.clear();
        m_questionAnswer = 0;
        freshSession(0);
    }

    void curRounding()
    {
        QCOMPARE(MultiBatchAdjustMainWidget::curRound(123.456, 2), 123.46);
        QCOMPARE(MultiBatchAdjustMainWidget::curRound(0.123456, 4), 0.1235);
        QCOMPARE(MultiBatchAdjustMainWidget::curRound(-0.5, 0), -1.0);
    }

    void exportThenImport()
    {
        TwoScreens s;
        MultiBatchAdjustMainWidget window(nullptr, &m_link);
        window.initData(&s.list);
        fillSession(s);
        const QStringList before = names();
        m_path = m_dir.filePath(QStringLiteral("session.xml"));
        window.slot_exportToolBtnClicked();
        QCOMPARE(m_boxes, QStringList{QStringLiteral("提示/保存成功！")});
        QCOMPARE(m_kinds, QList<int>{MultiBatchViews::InformationBox}); // a success
        QVERIFY(QFile::exists(m_path));

        for (SingleBatchData *batch : batches())
            batch->BatchName = QStringLiteral("changed");
        m_boxes.clear();
        m_kinds.clear();
        window.slot_importToolBtnClicked();
        QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.join(QLatin1Char(';'))));
        QCOMPARE(names(), before);
        for (SingleBatchData *batch : batches())
            QCOMPARE(batch->getListAreaInfo().size(), 1);
        QVERIFY(BatchModelManager::instance()->getIsAdjustNomal());

        // A path that cannot be written is not reported as saved; the
        // message says why and names the file.
        m_boxes.clear();
        m_kinds.clear();
        m_path = m_dir.filePath(QStringLiteral("missing/folder/session.xml"));
        window.slot_exportToolBtnClicked();
        QCOMPARE(m_boxes.size(), 1);
        QVERIFY2(m_boxes.first().startsWith(QStringLiteral("提示/导出失败：")), qPrintable(m_boxes.first()));
        QCOMPARE(m_kinds, QList<int>{MultiBatchViews::WarningBox}); // a failure
        QVERIFY2(m_boxes.first().contains(QDir::toNativeSeparators(m_path)), qPrintable(m_boxes.first()));
        // A folder in the file's place is not replaced.
        m_boxes.clear();
        m_kinds.clear();
        m_path = m_dir.filePath(QStringLiteral("taken.xml"));
        QVERIFY(QDir().mkpath(m_path));
        window.slot_exportToolBtnClicked();
        QCOMPARE(m_boxes.size(), 1);
        QVERIFY2(m_boxes.first().startsWith(QStringLiteral("提示/导出失败：")), qPrintable(m_boxes.first()));
        QVERIFY(QFileInfo(m_path).isDir());

        // The import lists only XML files: a name typed bare gets the ending.
        m_boxes.clear();
        m_kinds.clear();
        m_path = m_dir.filePath(QStringLiteral("bare"));
        window.slot_exportToolBtnClicked();
        QCOMPARE(m_boxes, QStringList{QStringLiteral("提示/保存成功！")});
        QVERIFY(!QFile::exists(m_path));
        m_path += QStringLiteral(".xml");
        QVERIFY(QFile::exists(m_path));
        m_boxes.clear();
        m_kinds.clear();
        window.slot_importToolBtnClicked();
        QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.join(QLatin1Char(';'))));
        QCOMPARE(names(), before);
    }

    // A session imported through the page brings back every coefficient of
    // every batch where it was: each of the nine entries of each named set
    // of each batch has a value of its own, so that one taken for another
    // shows.
    void importBringsBackEveryCoefficient()
    {
        TwoScreens s;
        MultiBatchAdjustMainWidget window(nullptr, &m_link);
        window.initData(&s.list);
        fillSession(s);
        using Set = BatchCoefficient *(SingleBatchData::*)() const;
        const QVector<Set> sets{&SingleBatchData::getOriginalCoef,
                                &SingleBatchData::getResultBatchSettingCoef,
                                &SingleBatchData::getResultAdjustBatchCoef,
                                &SingleBatchData::getResultBatchCoef,
                                &SingleBatchData::getBalanceAdjustBatchCoef,
                                &SingleBatchData::getBalanceRgbAdjustBatchCoef,
                                &SingleBatchData::getBalanceWAdjustBatchCoef,
                                &SingleBatchData::getBalanceChatAdjustBatchCoef,
                                &SingleBatchData::getColorTemperatureAdjustBatchCoef};
        // Red's R, G and B, green's, blue's.
        const auto entries = [](BatchCoefficient *c) {
            return QVector<int *>{&c->redRCoef,   &c->redGCoef,  &c->redBCoef,  &c->greenRCoef, &c->greenGCoef,
                                  &c->greenBCoef, &c->blueRCoef, &c->blueGCoef, &c->blueBCoef};
        };
        // Entry e of set k of the batch with index b, within 0 to 2047.
        const auto expected = [](int k, int b, int e) { return 100 * k + 10 * b + e; };
        for (SingleBatchData *batch : batches()) {
            for (int k = 0; k < sets.size(); ++k) {
                BatchCoefficient *set = (batch->*sets[k])();
                QVERIFY(set);
                const QVector<int *> values = entries(set);
                for (int e = 0; e < values.size(); ++e)
                    *values[e] = expected(k, batch->getBatchIndex(), e);
            }
        }
        m_path = m_dir.filePath(QStringLiteral("coefficients.xml"));
        window.slot_exportToolBtnClicked();
        QCOMPARE(m_boxes, QStringList{QStringLiteral("提示/保存成功！")});
        for (SingleBatchData *batch : batches()) {
            for (const Set set : sets)
                *(batch->*set)() = BatchCoefficient();
        }
        m_boxes.clear();
        m_kinds.clear();
        window.slot_importToolBtnClicked();
        QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.join(QLatin1Char(';'))));

        QCOMPARE(batches().size(), 2);
        for (SingleBatchData *batch : batches()) {
            for (int k = 0; k < sets.size(); ++k) {
                const QVector<int *> values = entries((batch->*sets[k])());
                for (int e = 0; e < values.size(); ++e) {
                    QVERIFY2(*values[e] == expected(k, batch->getBatchIndex(), e),
                             qPrintable(QStringLiteral("batch %1, set %2, entry %3: %4")
                                            .arg(batch->getBatchIndex())
                                            .arg(k)
                                            .arg(e)
                                            .arg(*values[e])));
                }
            }
        }
    }

    // The session's choosers open in the project's folder, else where a
    // file was chosen last, else in the user's documents.
    void importKeepsTheMeasuredValues()
    {
        TwoScreens s;
        MultiBatchAdjustMainWidget window(nullptr, &m_link);
        window.initData(&s.list);
        fillSession(s);
        window.viewWidget()->originalValueWidget()->colorimeterComboBox()->setCurrentText(QStringLiteral("其他色度计"));
        QCOMPARE(BatchModelManager::instance()->getOpreType(), OpreType_Colorimeter);
        // Per batch and colour: brightness, x and y as typed.
        QMap<QString, QList<QVector<float>>> typed;
        float lum = 100;
        for (SingleBatchData *batch : batches()) {
            QList<QVector<float>> rows;
            for (int colour = 0; colour < 3; ++colour) {
                auto *entry = new GunMeasurementPrecision;
                entry->GMPColor = colour;
                entry->StrVersion = QStringList{"red", "green", "blue"}.at(colour);
                entry->Lum = lum;
                entry->Cx = 0.1f + 0.2f * colour;
                entry->Cy = 0.3f + 0.1f * colour;
                lum += 50;
                rows << QVector<float>{entry->Lum, entry->Cx, entry->Cy};
                batch->addGunColor(entry);
            }
            typed.insert(batch->getBatchName(), rows);
        }
        m_path = m_dir.filePath(QStringLiteral("measured.xml"));
        window.slot_exportToolBtnClicked();
        QCOMPARE(m_boxes, QStringList{QStringLiteral("提示/保存成功！")});
        for (SingleBatchData *batch : batches())
            batch->deleteBatchGunCfg();

        m_boxes.clear();
        window.slot_importToolBtnClicked();
        QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.join(QLatin1Char(';'))));
        QCOMPARE(batches().size(), 2);
        for (SingleBatchData *batch : batches()) {
            const QList<QVector<float>> rows = typed.value(batch->getBatchName());
            QCOMPARE(batch->getBatchGunCfg().size(), 3);
            for (const GunMeasurementPrecision *entry : batch->getBatchGunCfg())
                QCOMPARE((QVector<float>{entry->Lum, entry->Cx, entry->Cy}), rows.at(entry->GMPColor));
        }
        // The selected batch's values are shown.
        QTableWidget *table = window.viewWidget()->originalValueWidget()->measuredValueTable();
        const SingleBatchData *selected =
            BatchModelManager::instance()->getSingleBatchData(BatchModelManager::instance()->getSelectedBatch());
        QVERIFY(selected);
        QCOMPARE(table->item(0, 1)->text(),
                 QString::number(double(typed.value(selected->getBatchName()).at(0).at(0)), 'f', 3));
    }

    void choosersOpenInTheProjectsFolder()
    {
        QTemporaryDir project;
        QVERIFY(project.isValid());
        TwoScreens s;
        MultiBatchAdjustMainWidget window(nullptr, &m_link);
        window.initData(&s.list);
        fillSession(s);
        window.setProjectFolder(project.path());
        m_path = m_dir.filePath(QStringLiteral("folders.xml"));
        window.slot_exportToolBtnClicked();
        window.slot_importToolBtnClicked();
        QCOMPARE(m_folders, (QStringList{project.path(), project.path()}));

        // No project folder: where the last file was chosen.
        m_folders.clear();
        auto last = std::make_unique<QTemporaryDir>();
        QVERIFY(last->isValid());
        MultiBatchAdjustMainWidget other(nullptr, &m_link);
        other.initData(&s.list);
        m_path = last->filePath(QStringLiteral("elsewhere.xml"));
        other.slot_exportToolBtnClicked();
        other.slot_exportToolBtnClicked();
        QCOMPARE(m_folders.size(), 2);
        QCOMPARE(m_folders.at(1), last->path());
        // That folder gone: the documents folder.
        const QString gone = last->path();
        last.reset();
        QVERIFY(!QFileInfo::exists(gone));
        m_folders.clear();
        m_path.clear();
        other.slot_exportToolBtnClicked();
        QCOMPARE(m_folders, QStringList{QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)});
    }

    // A click on a row of an imported session marks it current and shows
    // its areas: nothing the session file holds changes, nothing to save.
    void rowClickLeavesAnImportedSessionSaved_data()
    {
        QTest::addColumn<int>("row");
        QTest::newRow("first row") << 0;
        QTest::newRow("second row") << 1;
    }
    void rowClickLeavesAnImportedSessionSaved()
    {
        QFETCH(int, row);
        TwoScreens s;
        MultiBatchAdjustMainWidget window(nullptr, &m_link);
        window.initData(&s.list);
        fillSession(s);
        // As saved: no batch shown.
        for (SingleBatchData *batch : batches())
            batch->IsDisplayScreen = false;
        m_path = m_dir.filePath(QStringLiteral("clicked.xml"));
        window.slot_exportToolBtnClicked();
        QVERIFY(QFile::exists(m_path));
        window.slot_importToolBtnClicked();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(!window.hasUnsavedSession());
        BatchItemWidget *item = window.batchInfoList()->batchItems().at(row);
        QSignalSpy current(item, &BatchItemWidget::signal_selectedCurrentItem);
        QTest::mouseClick(item->lineEdit(), Qt::LeftButton);
        QVERIFY(current.wait(2000));
        QTRY_VERIFY(item->getBatchItemIsPressed());
        QCOMPARE(BatchModelManager::instance()->getSelectedBatch(), item->getUuid());
        QVERIFY(!window.hasUnsavedSession());
        // A real change still counts.
        batches().first()->BatchName = QStringLiteral("renamed");
        QVERIFY(window.hasUnsavedSession());
    }

    // The import takes a session file of at most 16 MiB: one of exactly
    // that size is imported, one byte more is refused and changes nothing.
    void importUpToItsBound_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::newRow("at its bound") << qint64(16) * 1024 * 1024;
        QTest::newRow("one byte past") << qint64(16) * 1024 * 1024 + 1;
    }
    void importUpToItsBound()
    {
        QFETCH(qint64, size);
        const bool within = size <= qint64(16) * 1024 * 1024;
        TwoScreens s;
        MultiBatchAdjustMainWidget window(nullptr, &m_link);
        window.initData(&s.list);
        fillSession(s);
        const QStringList exported = names();
        m_path = m_dir.filePath(QStringLiteral("bound.xml"));
        window.slot_exportToolBtnClicked();
        QCOMPARE(m_boxes, QStringList{QStringLiteral("提示/保存成功！")});
        {
            // Blank lines after the session, up to the size.
            QFile file(m_path);
            QVERIFY(file.open(QIODevice::Append));
            const QByteArray blanks(1024 * 1024, '\n');
            while (file.size() < size)
                QVERIFY(file.write(blanks.constData(), qMin<qint64>(blanks.size(), size - file.size())) > 0);
            QCOMPARE(file.size(), size);
        }
        for (SingleBatchData *batch : batches())
            batch->BatchName = QStringLiteral("changed");
        const QStringList changed = names();
        m_boxes.clear();
        m_kinds.clear();
        window.slot_importToolBtnClicked();
        QFile::remove(m_path);
        if (within) {
            QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.join(QLatin1Char(';'))));
            QCOMPARE(names(), exported);
        } else {
            QCOMPARE(m_boxes, QStringList{QStringLiteral("提示/导入失败：不是批次会话文件！")});
            QCOMPARE(names(), changed);
        }
    }

    // Refused imports leave the live session and its batch objects alone.
    void refusedImports_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("not a session") << 0 << QStringLiteral("提示/导入失败：不是批次会话文件！");
        // The second line says which batch and card do not fit, as a screen
        // rewired or resized since leaves them.
        QTest::newRow("a pixel over")
            << 1
            << QStringLiteral("提示/区域数据不正确，请重新设置！\n批次“Lot 0”在接收卡（COM1，C-1，P-1，RV-1）上的区域超出该箱体的128×128像素。");
        QTest::newRow("foreign port in an apply area")
            << 2
            << QStringLiteral("提示/区域数据不正确，请重新设置！\n批次“Lot 0”的区域所在的接收卡（COM9，C-1，P-1，RV-2）不在当前调整的屏幕中。");
        QTest::newRow("area without rectangle")
            << 3 << QStringLiteral("提示/区域数据不正确，请重新设置！\n批次“Lot 0”有一个区域不含矩形。");
        // A value that reads but that no screen can have: the file, the
        // field, the value and the range are named.
        QTest::newRow("precision outside its range")
            << 4 << QStringLiteral("提示/导入失败：文件%1中ColorMiterPrecision的值-1超出0至1的范围。当前会话未改变，请检查该文件！");
        // An adjustment from a file comes from the entry dialog, never from
        // a batch file: taken in, it would leave the start box checked with
        // nothing started and every later import refused.
        QTest::newRow("a batch file of an adjustment from a file")
            << 5 << QStringLiteral("提示/导入失败：文件%1中OpreType的值1000超出0至3的范围。当前会话未改变，请检查该文件！");
    }
    void refusedImports()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        TwoScreens s;
        MultiBatchAdjustMainWidget window(nullptr, &m_link);
        window.initData(&s.list);
        fillSession(s);
        m_path = m_dir.filePath(QStringLiteral("bad%1.xml").arg(kind));
        if (kind == 0) {
            QFile file(m_path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("<NotASession/>");
        } else {
            SingleBatchData *first = batches().first();
            if (kind == 1)
                first->ListAreaInfo << areaOn(s.grid.at(0), QRect(0, 0, 1, 1)); // 128*128 + 1 on one card
            if (kind == 2) {
                ScanBoardSelectedAreaInfo *foreign = areaOn(s.grid.at(1), QRect(0, 0, 8, 8));
                foreign->ScanBoardInfo->PortName = QStringLiteral("COM9");
                first->ListApplyAreaInfo << foreign;
            }
            if (kind == 3) {
                ScanBoardSelectedAreaInfo *empty = areaOn(s.grid.at(2), QRect(0, 0, 8, 8));
                empty->SelectedRectInSB.clear();
                first->ListApplyAreaInfo << empty;
            }
            window.slot_exportToolBtnClicked();
            QCOMPARE(m_boxes, QStringList{QStringLiteral("提示/保存成功！")});
            m_boxes.clear();
            m_kinds.clear();
            fillSession(s); // nothing more
            if (kind == 4 || kind == 5) {
                QFile file(m_path);
                QVERIFY(file.open(QIODevice::ReadOnly));
                QString text = QString::fromUtf8(file.readAll());
                file.close();
                const QRegularExpression precision(kind == 4 ? QStringLiteral("<ColorMiterPrecision>[^<]*</ColorMiterPrecision>")
                                                             : QStringLiteral("<OpreType>[^<]*</OpreType>"));
                QVERIFY(text.contains(precision));
                text.replace(precision, kind == 4 ? QStringLiteral("<ColorMiterPrecision>-1</ColorMiterPrecision>")
                                                  : QStringLiteral("<OpreType>1000</OpreType>"));
                QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
                file.write(text.toUtf8());
                file.close();
                message = message.arg(QDir::toNativeSeparators(m_path));
            }
        }
        const QList<SingleBatchData *> live = batches();
        const QStringList before = names();
        window.slot_importToolBtnClicked();
        QCOMPARE(m_boxes, QStringList{message});
        QCOMPARE(m_kinds, QList<int>{MultiBatchViews::WarningBox}); // a refusal
        QCOMPARE(batches(), live);
        QCOMPARE(names(), before);
        QCOMPARE(BatchModelManager::instance()->getOpreType(), OpreType_Manual);
    }

    // While the adjustment runs the cards carry its steps and only the
    // window knows their original coefficients: an import then would drop
    // those and leave the cards adjusted with nothing to restore them. It is
    // refused, saying how to end the adjustment first; the running
    // adjustment and its originals stay.
    void importRefusedWhileTheAdjustmentRuns()
    {
        TwoScreens s;
        auto window = std::make_unique<MultiBatchAdjustMainWidget>(nullptr, &m_link);
        window->initData(&s.list);
        window->setAdjustMode(true);
        fillSession(s);
        m_path = m_dir.filePath(QStringLiteral("running.xml"));
        window->slot_exportToolBtnClicked();
        QCOMPARE(m_boxes, QStringList{QStringLiteral("提示/保存成功！")});
        m_boxes.clear();
        m_kinds.clear();

        MultiBatchCoefficientAdjustWidget::ControllerCalls calls;
        calls.start = [] { return true; };
        MultiBatchCoefficientAdjustWidget::setControllerCalls(calls);
        MultiBatchCoefficientAdjustWidget *panel = window->coefAdjustWidget();
        panel->startAdjustCheckBox()->click();
        emit MultiBatchController::instance()->signal_readOriginalCoefResult(true);
        MultiBatchCoefficientAdjustWidget::setControllerCalls({});
        QVERIFY(panel->startAdjustCheckBox()->isChecked());
        QVERIFY(BatchModelManager::instance()->getIsStartAdjust());
        QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.join(QLatin1Char(';'))));
        // What the cards had before the adjustment, as the start read it.
        for (SingleBatchData *batch : batches())
            batch->getOriginalCoef()->redGCoef = 77;

        const QList<SingleBatchData *> live = batches();
        window->slot_importToolBtnClicked();
        QCOMPARE(m_boxes, QStringList{QStringLiteral(
                              "提示/调整进行中，无法导入：请先取消勾选“开始调整”以结束调整（原始系数将写回接收卡），再导入。")});
        QCOMPARE(m_kinds, QList<int>{MultiBatchViews::WarningBox});
        QCOMPARE(batches(), live);
        for (SingleBatchData *batch : batches())
            QCOMPARE(batch->getOriginalCoef()->redGCoef, 77);
        QVERIFY(panel->startAdjustCheckBox()->isChecked());
        QVERIFY(BatchModelManager::instance()->getIsStartAdjust());

        // The window closed while adjusting is gone with the next adjustment;
        // the next window runs nothing, and its import is taken.
        window.reset();
        window = std::make_unique<MultiBatchAdjustMainWidget>(nullptr, &m_link);
        window->initData(&s.list);
        window->setAdjustMode(true);
        m_boxes.clear();
        m_kinds.clear();
        window->slot_importToolBtnClicked();
        QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.join(QLatin1Char(';'))));
        QCOMPARE(names(), (QStringList{QStringLiteral("Lot 0"), QStringLiteral("Lot 1")}));
        QVERIFY(!BatchModelManager::instance()->getIsStartAdjust());
    }

    // A rectangle is sent to its card as 16-bit corners: one reaching
    // outside the card (128 x 128 here) refuses the file, naming the file,
    // the field, the value and its range on that card.
    void importRefusesRectanglesOutsideTheCard_data()
    {
        QTest::addColumn<bool>("apply");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("range");
        QTest::newRow("left of the card") << true << QRect(-5, 0, 8, 8) << "-5" << "0至127";
        QTest::newRow("above the card") << false << QRect(0, -1, 8, 8) << "-1" << "0至127";
        QTest::newRow("left beyond 16 bits") << true << QRect(65536 + 3, 0, 8, 8) << "65539" << "0至127";
        QTest::newRow("past the right edge") << true << QRect(124, 0, 8, 8) << "8" << "1至4";
        QTest::newRow("past the bottom edge") << false << QRect(0, 127, 8, 2) << "2" << "1至1";
        QTest::newRow("no width") << true << QRect(0, 0, 0, 8) << "0" << "1至128";
    }
    void importRefusesRectanglesOutsideTheCard()
    {
        QFETCH(bool, apply);
        QFETCH(QRect, rect);
        QFETCH(QString, value);
        QFETCH(QString, range);
        TwoScreens s;
        MultiBatchAdjustMainWidget window(nullptr, &m_link);
        window.initData(&s.list);
        fillSession(s);
        SingleBatchData *first = batches().first();
        // On a card of its own, so that no pixel count is exceeded.
        ScanBoardSelectedAreaInfo *area = areaOn(s.grid.at(3), rect);
        (apply ? first->ListApplyAreaInfo : first->ListAreaInfo) << area;
        m_path = m_dir.filePath(QStringLiteral("outside.xml"));
        window.slot_exportToolBtnClicked();
        QCOMPARE(m_boxes, QStringList{QStringLiteral("提示/保存成功！")});
        m_boxes.clear();
        m_kinds.clear();
        fillSession(s);
        const QList<SingleBatchData *> live = batches();
        const QStringList before = names();
        window.slot_importToolBtnClicked();
        const QString lowest = range.section(QStringLiteral("至"), 0, 0);
        const QString highest = range.section(QStringLiteral("至"), 1, 1);
        QCOMPARE(m_boxes, QStringList{QStringLiteral("提示/导入失败：文件%1中SelectedRectInSB的值%2超出%3至%4的范围。当前会话未改变，请检查该文件！")
                                          .arg(QDir::toNativeSeparators(m_path), value, lowest, highest)});
        QCOMPARE(m_kinds, QList<int>{MultiBatchViews::WarningBox});
        QCOMPARE(batches(), live);
        QCOMPARE(names(), before);
        QFile::remove(m_path);
    }

    void saveRefusals()
    {
        TwoScreens s;
        MultiBatchAdjustMainWidget window(nullptr, &m_link);
        window.initData(&s.list);
        fillSession(s);
        m_path = m_dir.filePath(QStringLiteral("one.lxy"));
        // One batch only.
        BatchModelManager::instance()->removeSingleBatchData(batches().last()->getUUID());
        window.slot_saveToolBtnClicked();
        QCOMPARE(m_boxes, QStringList{QStringLiteral("信息/无法保存调整数据！")});
        QVERIFY(!QFile::exists(m_path));
    }

    // A result without an inverse would be written relative to what the
    // apply cards hold as zeros; the entry dialog refuses such a file, so
    // Save does not write one: it names the batch and writes nothing.
    void saveRefusesAResultWithoutInverse()
    {
        TwoScreens s;
        MultiBatchAdjustMainWidget window(nullptr, &m_link);
        window.initData(&s.list);
        fillSession(s);
        SingleBatchData *flat = nullptr;
        for (SingleBatchData *batch : batches()) {
            BatchCoefficient c;
            c.redRCoef = c.greenGCoef = c.blueBCoef = 2047;
            *batch->getOriginalCoef() = c;
            if (batch->getBatchIndex() == 1) {
                c.redRCoef = 0; // red shows nothing at all
                flat = batch;
            }
            *batch->getResultAdjustBatchCoef() = c;
        }
        QVERIFY(flat);
        m_path = m_dir.filePath(QStringLiteral("flat.lxy"));
        window.slot_saveToolBtnClicked();
        QCOMPARE(m_boxes, (QStringList{QStringLiteral("提示/批次“%1”的调整结果系数不可逆，无法保存：请调整该批次的系数后再保存。")
                                           .arg(flat->getBatchName()),
                                       QStringLiteral("信息/无法保存调整数据！")}));
        QVERIFY(!QFile::exists(m_path));
    }

    // A full disk refuses the batch file and the gamut file alike: the user
    // is told, the file there before stays whole, and the batches still
    // count as unsaved.
    void fullDiskKeepsTheEarlierFile_data()
    {
        QTest::addColumn<bool>("gamut");
        QTest::newRow("batch file export") << false;
        QTest::newRow("gamut file save") << true;
    }
    void fullDiskKeepsTheEarlierFile()
    {
        QFETCH(bool, gamut);
        TwoScreens s;
        MultiBatchAdjustMainWidget window(nullptr, &m_link);
        window.initData(&s.list);
        window.setAdjustMode(true);
        fillSession(s);
        for (SingleBatchData *batch : batches()) {
            BatchCoefficient c;
            c.redRCoef = c.greenGCoef = c.blueBCoef = 2047;
            *batch->getOriginalCoef() = c;
            *batch->getResultAdjustBatchCoef() = c;
        }
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        m_path = dir.filePath(gamut ? QStringLiteral("full.lxy") : QStringLiteral("full.xml"));
        const QByteArray earlier("the earlier file");
        QVERIFY(SaveFault::putFile(m_path, earlier));
        m_questionAnswer = 1; // replace it
        QVERIFY(window.hasUnsavedSession());
        {
            SaveFault::FileSizeLimit full;
            QVERIFY(full.isActive());
            if (gamut)
                window.slot_saveToolBtnClicked();
            else
                window.slot_exportToolBtnClicked();
        }
        QVERIFY2(!m_boxes.isEmpty(), "nothing said");
        const QString last = m_boxes.last();
        QVERIFY2(last.startsWith(gamut ? QStringLiteral("提示/保存失败：") : QStringLiteral("提示/导出失败：")),
                 qPrintable(m_boxes.join(QLatin1Char(';'))));
        QVERIFY(!m_boxes.join(QLatin1Char(';')).contains(QStringLiteral("成功")));
        QCOMPARE(SaveFault::fileBytes(m_path), earlier);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QFileInfo(m_path).fileName()});
        if (!gamut)
            QVERIFY(window.hasUnsavedSession());
    }

    void savedGamutFileReadByTheEntryDialog()
    {
        TwoScreens s;
        MultiBatchAdjustMainWidget window(nullptr, &m_link);
        window.initData(&s.list);
        fillSession(s);
        QMap<int, QString> byIndex;
        for (SingleBatchData *batch : batches()) {
            BatchCoefficient c;
            c.redRCoef = c.greenGCoef = c.blueBCoef = 2047;
            *batch->getOriginalCoef() = c;
            c.redRCoef = 1900 + batch->getBatchIndex();
            *batch->getResultAdjustBatchCoef() = c;
            byIndex.insert(batch->getBatchIndex(), batch->getBatchName());
        }
        m_path = m_dir.filePath(QStringLiteral("result.lxy"));
        window.slot_saveToolBtnClicked();
        QCOMPARE(m_boxes, QStringList{QStringLiteral("提示/保存成功！")});
        for (SingleBatchData *batch : batches())
            QCOMPARE(batch->getResultBatchCoef()->redRCoef, 1900 + batch->getBatchIndex());

        QVERIFY(MultiBatchAdjustDialog::loadAdjustFile(m_path));
        QCOMPARE(BatchModelManager::instance()->getOpreType(), OpreType_FromFile);
        QMap<int, QString> loaded;
        for (SingleBatchData *batch : batches()) {
            loaded.insert(batch->getBatchIndex(), batch->getBatchName());
            QCOMPARE(batch->getResultBatchCoef()->redRCoef, 1900 + batch->getBatchIndex());
        }
        QCOMPARE(loaded, byIndex);
        BatchModelManager::instance()->setOpreType(OpreType_Manual);
    }

    // The entry dialog offers only "*.lxy" files: a name typed without an
    // extension is written with it, so the saved file can be chosen again.
    void savedNameCarriesTheExtension_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("bare name") << "adj1" << "adj1.lxy";
        QTest::newRow("with extension") << "adj2.lxy" << "adj2.lxy";
        QTest::newRow("dotted name") << "batch.v2" << "batch.v2.lxy";
        QTest::newRow("upper-case extension") << "ADJ3.LXY" << "ADJ3.LXY";
    }
    void savedNameCarriesTheExtension()
    {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        TwoScreens s;
        MultiBatchAdjustMainWidget window(nullptr, &m_link);
        window.initData(&s.list);
        fillSession(s);
        for (SingleBatchData *batch : batches()) {
            BatchCoefficient c;
            c.redRCoef = c.greenGCoef = c.blueBCoef = 2047;
            *batch->getOriginalCoef() = c;
            *batch->getResultAdjustBatchCoef() = c;
        }
        m_path = m_dir.filePath(typed);
        window.slot_saveToolBtnClicked();
        QCOMPARE(m_boxes, QStringList{QStringLiteral("提示/保存成功！")});
        const QString file = m_dir.filePath(written);
        QVERIFY2(QFile::exists(file), qPrintable(QDir(m_dir.path()).entryList(QDir::Files).join(QLatin1Char(','))));
        if (typed != written)
            QVERIFY(!QFile::exists(m_path));
        QVERIFY(MultiBatchAdjustDialog::loadAdjustFile(file));
        QCOMPARE(batches().size(), 2);
        BatchModelManager::instance()->setOpreType(OpreType_Manual);
    }

    // The save dialog asks only about the name it returns: the file the
    // added ending names is asked about before it is replaced.
    void endingAddedAsksBeforeReplacing_data()
    {
        QTest::addColumn<bool>("exported");
        QTest::addColumn<int>("answer");
        QTest::newRow("export, kept") << true << 0;
        QTest::newRow("export, replaced") << true << 1;
        QTest::newRow("save, kept") << false << 0;
        QTest::newRow("save, replaced") << false << 1;
    }
    void endingAddedAsksBeforeReplacing()
    {
        QFETCH(bool, exported);
        QFETCH(int, answer);
        TwoScreens s;
        MultiBatchAdjustMainWidget window(nullptr, &m_link);
        window.initData(&s.list);
        fillSession(s);
        for (SingleBatchData *batch : batches()) {
            BatchCoefficient c;
            c.redRCoef = c.greenGCoef = c.blueBCoef = 2047;
            *batch->getOriginalCoef() = c;
            *batch->getResultAdjustBatchCoef() = c;
        }
        const QString existing = m_dir.filePath(exported ? QStringLiteral("north.xml") : QStringLiteral("north.lxy"));
        QFile file(existing);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("earlier file");
        file.close();
        m_path = m_dir.filePath(QStringLiteral("north"));
        m_questionAnswer = answer;
        if (exported)
            window.slot_exportToolBtnClicked();
        else
            window.slot_saveToolBtnClicked();
        QStringList expected{QStringLiteral("提示/文件“%1”已存在，是否替换？").arg(QDir::toNativeSeparators(existing))};
        if (answer == 1)
            expected << QStringLiteral("提示/保存成功！");
        QCOMPARE(m_boxes, expected);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray now = file.readAll();
        file.close();
        if (answer == 1)
            QVERIFY(!now.isEmpty() && now != QByteArray("earlier file"));
        else
            QCOMPARE(now, QByteArray("earlier file"));
        QVERIFY(!QFile::exists(m_path));
        QFile::remove(existing);
    }
};

QTEST_MAIN(TestMultiBatchAdjustFiles)
#include "tst_multibatchadjustfiles.moc"
