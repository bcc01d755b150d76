<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>AddBatchItemDialog</name>
    <message>
        <source>批次名称</source>
        <translation>Batch Name</translation>
    </message>
    <message>
        <source>批次名称：</source>
        <translation>Batch name:</translation>
    </message>
</context>
<context>
    <name>BalanceAdjustDialog</name>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>HSI</source>
        <translation>HSI</translation>
    </message>
    <message>
        <source>平衡调整</source>
        <translation>Balance Adjustment</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>上一步</source>
        <translation>Previous Step</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Next Step</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>参考批次</source>
        <translation>Reference Batch</translation>
    </message>
    <message>
        <source>调整模式</source>
        <translation>Adjustment Mode</translation>
    </message>
    <message>
        <source>红亮度</source>
        <translation>Red Brightness</translation>
    </message>
    <message>
        <source>绿分量</source>
        <translation>Green Component</translation>
    </message>
    <message>
        <source>蓝分量</source>
        <translation>Blue Component</translation>
    </message>
    <message>
        <source>红分量</source>
        <translation>Red Component</translation>
    </message>
    <message>
        <source>绿亮度</source>
        <translation>Green Brightness</translation>
    </message>
    <message>
        <source>蓝亮度</source>
        <translation>Blue Brightness</translation>
    </message>
    <message>
        <source>色调</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>饱和度</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>撤回</source>
        <translation>Withdraw</translation>
    </message>
    <message>
        <source>白</source>
        <translation>White</translation>
    </message>
    <message>
        <source>平衡匹配</source>
        <translation>Balance Match</translation>
    </message>
    <message>
        <source>自动平衡</source>
        <translation>Automatic balance</translation>
    </message>
    <message>
        <source>分量差异</source>
        <translation>Component Difference</translation>
    </message>
    <message>
        <source>红</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>绿</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>蓝</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>开始平衡</source>
        <translation>Start Balancing</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>正在上传系数，请稍候。</source>
        <translation>Uploading the coefficients, please wait.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>上传校正系数失败。</source>
        <translation>Uploading the correction coefficients failed.</translation>
    </message>
    <message>
        <source>取消未能把平衡调整前的系数写回接收卡，接收卡上仍是本次调整的系数。请检查设备连接后重新打开平衡调整，打开时会再次写入调整前的系数。</source>
        <translation>Cancel could not write the coefficients from before the balance adjustment back to the receiving cards; the receiving cards still hold this adjustment&apos;s coefficients. Check the device connection, then open the balance adjustment again: opening it writes the earlier coefficients once more.</translation>
    </message>
    <message>
        <source>调整模式转换失败。</source>
        <translation>Failed to convert the adjustment mode.</translation>
    </message>
    <message>
        <source>是否将当前调整系数撤回到初始值？</source>
        <translation>Do you want to withdraw the current adjustment coefficients to their initial values?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>屏幕效果是否满意？</source>
        <translation>Is the screen effect satisfactory?</translation>
    </message>
</context>
<context>
    <name>BatchItemWidget</name>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>固定</source>
        <translation>Fix</translation>
    </message>
    <message>
        <source>名称不能为空。</source>
        <translation>The name cannot be empty.</translation>
    </message>
    <message>
        <source>输入的名称已存在。</source>
        <translation>That name already exists.</translation>
    </message>
    <message>
        <source>名称不能包含特殊字符。</source>
        <translation>The name cannot contain special characters.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>BatchNameDialogBase</name>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>样本批次%1</source>
        <translation>Sample Batches%1</translation>
    </message>
</context>
<context>
    <name>GamutTriangle</name>
    <message>
        <source>红</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>绿</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>蓝</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Unknown</translation>
    </message>
</context>
<context>
    <name>MultiBatchAdjustDialog</name>
    <message>
        <source>多批次调节</source>
        <translation>Multi-batch Adjustment</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>手动调整</source>
        <translation>Manual adjustment</translation>
    </message>
    <message>
        <source>应用文件调整</source>
        <translation>Adjust from a file</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>文件路径为空，请重新选择。</source>
        <translation>The file path is empty, please choose again.</translation>
    </message>
    <message>
        <source>正在初始化...</source>
        <translation>Initializing...</translation>
    </message>
    <message>
        <source>初始化失败。</source>
        <translation>Failed to initialize.</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>色域文件</source>
        <translation>Gamut file</translation>
    </message>
    <message>
        <source>此文件是批次会话文件，不含已调整的批次。请选择手动调整，在其中导入此文件。</source>
        <translation>This file is a batch session and holds no adjusted batch. Choose Manual adjustment and import the file there.</translation>
    </message>
    <message>
        <source>此文件不含已调整的批次。</source>
        <translation>The file holds no adjusted batch.</translation>
    </message>
    <message>
        <source>无法读取色域文件%1：它不是多批次调节保存的色域文件，或已损坏。请选择多批次调节保存的色域文件。</source>
        <translation>The gamut file %1 cannot be read: it is no gamut file saved by the multi-batch adjustment, or it is damaged. Choose a gamut file the multi-batch adjustment saved.</translation>
    </message>
    <message>
        <source>色域文件%1不存在，请重新选择。</source>
        <translation>The gamut file %1 does not exist. Choose it again.</translation>
    </message>
    <message>
        <source>此文件有%1个批次，最多可用%2个。</source>
        <translation>The file holds %1 batches; at most %2 can be used.</translation>
    </message>
    <message>
        <source>批次名“%1”超过%2个字符，无法使用。</source>
        <translation>The batch name “%1” is longer than %2 characters and cannot be used.</translation>
    </message>
    <message>
        <source>此文件中批次“%1”没有可用的调整结果系数（缺失或不可逆）。请选择多批次调节保存的完整色域文件。</source>
        <translation>Batch “%1” in this file has no usable result coefficients (missing or not invertible). Please choose a complete gamut file saved by the multi-batch adjustment.</translation>
    </message>
</context>
<context>
    <name>MultiBatchAdjustMainWidget</name>
    <message>
        <source>多批次调节</source>
        <translation>Multi-batch Adjustment</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>预览窗口</source>
        <translation>Previewer</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>固化</source>
        <translation>Save to Cards</translation>
    </message>
    <message>
        <source>屏幕显示</source>
        <translation>Screen Display</translation>
    </message>
    <message>
        <source>校正类型</source>
        <translation>Correction Type</translation>
    </message>
    <message>
        <source>正在固化...</source>
        <translation>Saving to the cards...</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>固化成功！</source>
        <translation>The coefficients were saved to the cards.</translation>
    </message>
    <message>
        <source>固化失败！</source>
        <translation>Saving the coefficients to the cards failed.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>XML文件</source>
        <translation>XML file</translation>
    </message>
    <message>
        <source>导入失败：不是批次会话文件！</source>
        <translation>Import failed: not a batch session file!</translation>
    </message>
    <message>
        <source>导入失败！</source>
        <translation>Import failed!</translation>
    </message>
    <message>
        <source>导入失败：文件%1中%2的值%3超出%4至%5的范围。当前会话未改变，请检查该文件！</source>
        <translation>Import failed: in the file %1 the value %3 of %2 lies outside the range %4 to %5. The current session is unchanged; check the file!</translation>
    </message>
    <message>
        <source>区域数据不正确，请重新设置！</source>
        <translation>The area data does not fit the screens, please set the areas again!</translation>
    </message>
    <message>
        <source>发生异常！</source>
        <translation>An error occurred!</translation>
    </message>
    <message>
        <source>保存文件</source>
        <translation>Save File</translation>
    </message>
    <message>
        <source>保存成功！</source>
        <translation>Saved successfully!</translation>
    </message>
    <message>
        <source>导出失败：%1</source>
        <translation>Export failed: %1</translation>
    </message>
    <message>
        <source>信息</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>无法保存调整数据！</source>
        <translation>Unable to save the adjusted data!</translation>
    </message>
    <message>
        <source>保存失败！</source>
        <translation>Saving failed!</translation>
    </message>
    <message>
        <source>保存失败：%1</source>
        <translation>Saving failed: %1</translation>
    </message>
    <message>
        <source>色域文件</source>
        <translation>Gamut file</translation>
    </message>
    <message>
        <source>批次会话尚未保存，是否保存？</source>
        <translation>The batch session has not been saved. Save it?</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>Don&apos;t Save</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>正在与接收卡通信：请等这一步结束后再关闭窗口。</source>
        <translation>Talking to the receiving cards: please wait until this step has ended, then close the window.</translation>
    </message>
    <message>
        <source>调整进行中，无法导入：请先取消勾选“开始调整”以结束调整（原始系数将写回接收卡），再导入。</source>
        <translation>The adjustment is running, so nothing can be imported: end it first by clearing “Start Adjustment” (the original coefficients are written back to the receiving cards), then import.</translation>
    </message>
    <message>
        <source>批次“%1”的调整结果系数不可逆，无法保存：请调整该批次的系数后再保存。</source>
        <translation>The result coefficients of batch “%1” are not invertible and cannot be saved: adjust that batch’s coefficients, then save again.</translation>
    </message>
    <message>
        <source>%1，C-%2，P-%3，RV-%4</source>
        <translation>%1, C-%2, P-%3, RV-%4</translation>
    </message>
    <message>
        <source>批次“%1”有一个区域不含矩形。</source>
        <translation>An area of batch “%1” holds no rectangle.</translation>
    </message>
    <message>
        <source>批次“%1”的区域所在的接收卡（%2）不在当前调整的屏幕中。</source>
        <translation>The receiving card of an area of batch “%1” (%2) is not on the screens being adjusted.</translation>
    </message>
    <message>
        <source>批次“%1”在接收卡（%2）上的区域超出该箱体的%3×%4像素。</source>
        <translation>The areas of batch “%1” on receiving card %2 exceed its cabinet’s %3×%4 pixels.</translation>
    </message>
    <message>
        <source>所调整的屏幕中没有连接到发送卡的箱体，没有可固化的接收卡。</source>
        <translation>No cabinet of the screens being adjusted is wired to a sending card, so there is no receiving card to save to.</translation>
    </message>
    <message>
        <source>有接收卡没有确认把系数保存到闪存：请检查接收卡的连接后再点击“固化”。</source>
        <translation>A receiving card did not confirm saving the coefficients to its flash: check the receiving cards’ connections, then click “Save to Cards” again.</translation>
    </message>
</context>
<context>
    <name>MultiBatchCoefficientAdjustWidget</name>
    <message>
        <source>亮度</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>自动切换</source>
        <translation>Auto switch</translation>
    </message>
    <message>
        <source>循环</source>
        <translation>Cycle</translation>
    </message>
    <message>
        <source>效果预览</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>开始调整</source>
        <translation>Start Adjustment</translation>
    </message>
    <message>
        <source>调整模式</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>色调</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>饱和度</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>平衡</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>撤回</source>
        <translation>Withdraw</translation>
    </message>
    <message>
        <source>色温调整</source>
        <translation>Colour Temperature Adjustment</translation>
    </message>
    <message>
        <source>参数调整</source>
        <translation>Parameter Adjustment</translation>
    </message>
    <message>
        <source>应用调整效果</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>撤回全部调整</source>
        <translation>Withdraw All</translation>
    </message>
    <message>
        <source>正在调整参数，请稍候。</source>
        <translation>Adjusting parameters, please wait.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>无法开始调整。</source>
        <translation>Unable to start adjustment.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>关闭将取消所有调整数据，是否继续？</source>
        <translation>Closing will cancel all adjustment data. Do you want to continue?</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>正在恢复参数，请稍候。</source>
        <translation>Restoring the parameters, please wait.</translation>
    </message>
    <message>
        <source>上传校正系数失败。</source>
        <translation>Uploading the correction coefficients failed.</translation>
    </message>
    <message>
        <source>调整模式转换失败。</source>
        <translation>Failed to convert the adjustment mode.</translation>
    </message>
    <message>
        <source>正在上传系数，请稍候。</source>
        <translation>Uploading the coefficients, please wait.</translation>
    </message>
    <message>
        <source>没有应用区域，请添加应用区域。</source>
        <translation>No application area, please add the application area.</translation>
    </message>
    <message>
        <source>正在撤销调整参数，请稍候。</source>
        <translation>Withdrawing the adjustment, please wait.</translation>
    </message>
    <message>
        <source>当前调整参数不符合要求，请重新调整。</source>
        <translation>The current adjustment parameters cannot be used. Please adjust them again.</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>红</source>
        <translation>red</translation>
    </message>
    <message>
        <source>绿</source>
        <translation>green</translation>
    </message>
    <message>
        <source>蓝</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>上一个操作尚未结束，请稍候再试。</source>
        <translation>The previous operation has not ended yet; please try again in a moment.</translation>
    </message>
    <message>
        <source>批次“%1”没有样本区域：请在批次列表中选中它，在屏幕视图中选择箱体，然后点击“添加到样本区域”。</source>
        <translation>Batch &quot;%1&quot; has no sample area: select it in the batch list, choose cabinets in the screen view, then click &quot;Add to Sample&quot;.</translation>
    </message>
    <message>
        <source>批次“%1”的%2色测量值为 0：请在“原始值设置”中输入它的亮度、Cx 和 Cy。</source>
        <translation>The %2 measurement of batch &quot;%1&quot; is 0: enter its luminance, Cx and Cy under &quot;Original Value Setting&quot;.</translation>
    </message>
    <message>
        <source>多批次调节至少需要两个批次：请用批次列表的“添加”按钮新建批次，并为每个批次添加样本区域。</source>
        <translation>A multi-batch adjustment needs at least two batches: create a batch with the batch list&apos;s &quot;Add&quot; button and give every batch a sample area.</translation>
    </message>
    <message>
        <source>批次“%1”的%2色坐标不在%2色范围内：请检查“原始值设置”中的 Cx 和 Cy。</source>
        <translation>The %2 chromaticity of batch &quot;%1&quot; lies outside the %2 range: check Cx and Cy under &quot;Original Value Setting&quot;.</translation>
    </message>
    <message>
        <source>批次“%1”样本区域的接收卡没有返回校正系数：请检查该接收卡的连接后再试。</source>
        <translation>The receiving card of batch &quot;%1&quot;&apos;s sample area did not report its coefficients: check that card&apos;s connection and try again.</translation>
    </message>
    <message>
        <source>批次“%1”样本区域的接收卡中的校正系数无法使用：请先恢复该接收卡的校正系数后再试。</source>
        <translation>The coefficients in the receiving card of batch &quot;%1&quot;&apos;s sample area cannot be used: restore that card&apos;s coefficients first, then try again.</translation>
    </message>
    <message>
        <source>无法由各批次的测量值算出起始系数：请检查“原始值设置”中的亮度、Cx 和 Cy。</source>
        <translation>No starting coefficients follow from the batches&apos; measurements: check the luminance, Cx and Cy under &quot;Original Value Setting&quot;.</translation>
    </message>
    <message>
        <source>接收卡没有接受起始系数：请检查接收卡的连接后再试。</source>
        <translation>The receiving cards did not take the starting coefficients: check their connection and try again.</translation>
    </message>
    <message>
        <source>没有应用区域，请添加应用区域。调整中无法添加时，请先结束调整。</source>
        <translation>No application area, please add the application area. If it cannot be added during the adjustment, end the adjustment first.</translation>
    </message>
    <message>
        <source>未能把原始系数写回全部接收卡，调整仍在进行：请检查接收卡的连接，然后再次取消勾选“开始调整”。</source>
        <translation>The original coefficients could not be written back to every receiving card, so the adjustment is still running: check the receiving cards’ connections, then clear “Start Adjustment” again.</translation>
    </message>
    <message>
        <source>批次“%1”的%2色没有测量值：请在“原始值设置”中输入它的亮度、Cx 和 Cy。</source>
        <translation>Batch “%1” has no %2 measurement: enter its luminance, Cx and Cy under “Original Value Setting”.</translation>
    </message>
</context>
<context>
    <name>MultiBatchGraphicsScene</name>
    <message>
        <source>添加到样本区域</source>
        <translation>Add to Sample</translation>
    </message>
    <message>
        <source>移除样本区域</source>
        <translation>Remove Sample</translation>
    </message>
    <message>
        <source>添加到应用区域</source>
        <translation>Add to Apply</translation>
    </message>
    <message>
        <source>移除应用区域</source>
        <translation>Remove Apply</translation>
    </message>
</context>
<context>
    <name>MultiBatchInfoListWidget</name>
    <message>
        <source>批次名称</source>
        <translation>Batch Name</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>取消全选</source>
        <translation>Deselect All</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>不能删除。</source>
        <translation>It cannot be removed.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>是否删除当前所选批次的信息？</source>
        <translation>Do you want to delete the information of the selected batch?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>MultiBatchOriginalValueWidget</name>
    <message>
        <source>LED</source>
        <translation>LED</translation>
    </message>
    <message>
        <source>原始值设置</source>
        <translation>Original Value Setting</translation>
    </message>
    <message>
        <source>选择色度计</source>
        <translation>Colorimeter</translation>
    </message>
    <message>
        <source>色度测量精度</source>
        <translation>Chroma Accuracy</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>红</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>绿</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>蓝</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>颜色说明</source>
        <translation>Colour Legend</translation>
    </message>
    <message>
        <source>当前批次样本区域</source>
        <translation>Current batch sample area</translation>
    </message>
    <message>
        <source>当前批次应用区域</source>
        <translation>Current batch apply area</translation>
    </message>
    <message>
        <source>当前批次已调整区域</source>
        <translation>Current batch adjusted area</translation>
    </message>
    <message>
        <source>其他批次样本区域</source>
        <translation>Other batch sample area</translation>
    </message>
    <message>
        <source>其他批次应用区域</source>
        <translation>Other batch apply area</translation>
    </message>
    <message>
        <source>其他批次已调整区域</source>
        <translation>Other batch adjusted area</translation>
    </message>
    <message>
        <source>无色度计</source>
        <translation>No Colorimeter</translation>
    </message>
    <message>
        <source>其他色度计</source>
        <translation>Other Colorimeters</translation>
    </message>
</context>
<context>
    <name>MultiBatchViewContentWidget</name>
    <message>
        <source>全选</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>适合窗口</source>
        <translation>Zoom to Fit</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>添加到样本区域</source>
        <translation>Add to Sample</translation>
    </message>
    <message>
        <source>移除样本区域</source>
        <translation>Remove Sample</translation>
    </message>
    <message>
        <source>添加到应用区域</source>
        <translation>Add to Apply</translation>
    </message>
    <message>
        <source>移除应用区域</source>
        <translation>Remove Apply</translation>
    </message>
    <message>
        <source>接收卡</source>
        <translation>Receiving card</translation>
    </message>
    <message>
        <source>灯板尺寸</source>
        <translation>Panel size</translation>
    </message>
    <message>
        <source>双击查看详情</source>
        <translation>Double-click to view details</translation>
    </message>
</context>
<context>
    <name>Orvanta::MultiBatchUtils::MultiBatchScreenPreviewerWidget</name>
    <message>
        <source>显示</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>隐藏提示</source>
        <translation>hide hints</translation>
    </message>
    <message>
        <source>扩屏模式</source>
        <translation>extended screen</translation>
    </message>
    <message>
        <source>复制模式</source>
        <translation>mirrored screen</translation>
    </message>
    <message>
        <source>隐藏打屏窗口</source>
        <translation>hide preview window</translation>
    </message>
</context>
<context>
    <name>RGBCoefficientAdjustWidget</name>
    <message>
        <source>红色系数</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>绿色系数</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>蓝色系数</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>红亮度</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>绿分量</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>蓝分量</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>红分量</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>绿亮度</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>蓝亮度</source>
        <translation>Blue</translation>
    </message>
</context>
<context>
    <name>RenameBatchItemDialog</name>
    <message>
        <source>批次重命名</source>
        <translation>Batch Rename</translation>
    </message>
    <message>
        <source>重命名：</source>
        <translation>Rename:</translation>
    </message>
</context>
<context>
    <name>WhiteCoefficientAdjustWidget</name>
    <message>
        <source>红亮度</source>
        <translation>Red Brightness</translation>
    </message>
    <message>
        <source>绿亮度</source>
        <translation>Green Brightness</translation>
    </message>
    <message>
        <source>蓝亮度</source>
        <translation>Blue Brightness</translation>
    </message>
</context>
</TS>
