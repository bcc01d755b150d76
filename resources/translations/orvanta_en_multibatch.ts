<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>AddBatchItemDialog</name>
    <message>
        <source>Batch Name</source>
        <translation>Batch Name</translation>
    </message>
    <message>
        <source>Batch name:</source>
        <translation>Batch name:</translation>
    </message>
</context>
<context>
    <name>BatchItemWidget</name>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>Fix</translation>
    </message>
    <message>
        <source>Name can not be empty.</source>
        <translation>The name cannot be empty.</translation>
    </message>
    <message>
        <source>Enter the name already exists.</source>
        <translation>The name entered already exists.</translation>
    </message>
    <message>
        <source>The name can not contain special characters.</source>
        <translation>The name cannot contain special characters.</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>BatchNameDialogBase</name>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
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
    <name>MultiBatchGraphicsScene</name>
    <message>
        <source>AddToSampleArea</source>
        <translation>Add to Sample</translation>
    </message>
    <message>
        <source>RemoveSampleArea</source>
        <translation>Remove Sample</translation>
    </message>
    <message>
        <source>AddToApplyArea</source>
        <translation>Add to Apply</translation>
    </message>
    <message>
        <source>RemoveApplyArea</source>
        <translation>Remove Apply</translation>
    </message>
</context>
<context>
    <name>MultiBatchInfoListWidget</name>
    <message>
        <source>Batch Name</source>
        <translation>Batch Name</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Selected All</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Cancel All Selected</source>
        <translation>Deselect All</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>It can not be remove.</source>
        <translation>It cannot be removed.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Do you want to delete the information of the current selected batch?</source>
        <translation>Do you want to delete the information of the selected batch?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>MultiBatchOriginalValueWidget</name>
    <message>
        <source>Original Value Setting</source>
        <translation>Original Value Setting</translation>
    </message>
    <message>
        <source>Select Colorimeter</source>
        <translation>Colorimeter</translation>
    </message>
    <message>
        <source>Measurement Accuracy of Chroma</source>
        <translation>Chroma Accuracy</translation>
    </message>
    <message>
        <source>LED</source>
        <translation>LED</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Color Remark</source>
        <translation>Colour Legend</translation>
    </message>
    <message>
        <source>Current Batch Sample Area Color</source>
        <translation>Current batch sample area</translation>
    </message>
    <message>
        <source>Current Batch Apply Area Color</source>
        <translation>Current batch apply area</translation>
    </message>
    <message>
        <source>Current Batch Area Adjusted Color</source>
        <translation>Current batch adjusted area</translation>
    </message>
    <message>
        <source>Other Batch Sample Area Color</source>
        <translation>Other batch sample area</translation>
    </message>
    <message>
        <source>Other Batch Apply Area Color</source>
        <translation>Other batch apply area</translation>
    </message>
    <message>
        <source>Other Batch Area Adjusted Color</source>
        <translation>Other batch adjusted area</translation>
    </message>
    <message>
        <source>No Colorimeter</source>
        <translation>No Colorimeter</translation>
    </message>
    <message>
        <source>Other Colorimeters</source>
        <translation>Other Colorimeters</translation>
    </message>
</context>
<context>
    <name>MultiBatchViewContentWidget</name>
    <message>
        <source>SelectAll</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>ZoomIn</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>ZoomOut</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>ZoomToFit</source>
        <translation>Zoom to Fit</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>AddToSampleArea</source>
        <translation>Add to Sample</translation>
    </message>
    <message>
        <source>RemoveSampleArea</source>
        <translation>Remove Sample</translation>
    </message>
    <message>
        <source>AddToApplyArea</source>
        <translation>Add to Apply</translation>
    </message>
    <message>
        <source>RemoveApplyArea</source>
        <translation>Remove Apply</translation>
    </message>
    <message>
        <source>ReceiveCard</source>
        <translation>Receiving card</translation>
    </message>
    <message>
        <source>AreaSize</source>
        <translation>Panel size</translation>
    </message>
    <message>
        <source>Double-click to view details</source>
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
    <name>RenameBatchItemDialog</name>
    <message>
        <source>Batch Rename</source>
        <translation>Batch Rename</translation>
    </message>
    <message>
        <source>Rename:</source>
        <translation>Rename:</translation>
    </message>
</context>
</TS>
