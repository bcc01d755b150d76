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
    <name>BalanceAdjustDialog</name>
    <message>
        <source>Balanced Adjust</source>
        <translation>Balance Adjustment</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Previous Step</source>
        <translation>Previous Step</translation>
    </message>
    <message>
        <source>Next Step</source>
        <translation>Next Step</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Reference Batch</source>
        <translation>Reference Batch</translation>
    </message>
    <message>
        <source>Adjustment Mode</source>
        <translation>Adjustment Mode</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>HSI</source>
        <translation>HSI</translation>
    </message>
    <message>
        <source>Red Brightness</source>
        <translation>Red Brightness</translation>
    </message>
    <message>
        <source>Green Component</source>
        <translation>Green Component</translation>
    </message>
    <message>
        <source>Blue Component</source>
        <translation>Blue Component</translation>
    </message>
    <message>
        <source>Red Component</source>
        <translation>Red Component</translation>
    </message>
    <message>
        <source>Green Brightness</source>
        <translation>Green Brightness</translation>
    </message>
    <message>
        <source>Blue Brightness</source>
        <translation>Blue Brightness</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>Staturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>Withdraw</translation>
    </message>
    <message>
        <source>White</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Balanced Match</source>
        <translation>Balance Match</translation>
    </message>
    <message>
        <source>Automatic Balanced</source>
        <translation>Automatic balance</translation>
    </message>
    <message>
        <source>Component Different</source>
        <translation>Component Difference</translation>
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
        <source>Enable Balanced</source>
        <translation>Start Balancing</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Uploading coefficient, please wait.</source>
        <translation>Uploading the coefficients, please wait.</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Upload correction factor failed.</source>
        <translation>Uploading the correction coefficients failed.</translation>
    </message>
    <message>
        <source>Failed to convert the adjustment mode.</source>
        <translation>Failed to convert the adjustment mode.</translation>
    </message>
    <message>
        <source>Do you want to withdraw the current adjustment coefficent to the initial value?</source>
        <translation>Do you want to withdraw the current adjustment coefficients to their initial values?</translation>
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
    <name>MultiBatchAdjustDialog</name>
    <message>
        <source>ApplicationFile Adjust</source>
        <translation>Multi-batch Adjustment</translation>
    </message>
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
    <message>
        <source>ManualAdjust</source>
        <translation>Manual adjustment</translation>
    </message>
    <message>
        <source>ApplyFileAdjust</source>
        <translation>Adjust from a file</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>The file path is empty, please choose again.</source>
        <translation>The file path is empty, please choose again.</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>Initializing...</translation>
    </message>
    <message>
        <source>Failed to initialize.</source>
        <translation>Failed to initialize.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>Gamut file</translation>
    </message>
</context>
<context>
    <name>MultiBatchAdjustMainWidget</name>
    <message>
        <source>MultiBatchAdjust</source>
        <translation>Multi-batch Adjustment</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>WindowSwitch</source>
        <translation>Previewer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Save to Cards</translation>
    </message>
    <message>
        <source>Screen Display</source>
        <translation>Screen Display</translation>
    </message>
    <message>
        <source>Correct Type</source>
        <translation>Correction Type</translation>
    </message>
    <message>
        <source>Soliding...</source>
        <translation>Saving to the cards...</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Solid success!</source>
        <translation>The coefficients were saved to the cards.</translation>
    </message>
    <message>
        <source>Solid failure!</source>
        <translation>Saving the coefficients to the cards failed.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>Xml file</source>
        <translation>XML file</translation>
    </message>
    <message>
        <source>Import failed：invalid xml file!</source>
        <translation>Import failed: not a batch session file!</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Import failed!</translation>
    </message>
    <message>
        <source>Regional data is not correct, please reset!</source>
        <translation>The area data does not fit the screens, please set the areas again!</translation>
    </message>
    <message>
        <source>Exception!</source>
        <translation>An error occurred!</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Save File</translation>
    </message>
    <message>
        <source>Save sucess!</source>
        <translation>Saved successfully!</translation>
    </message>
    <message>
        <source>Export failed!</source>
        <translation>Export failed!</translation>
    </message>
    <message>
        <source>info</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Unable to save the adjusted data!</source>
        <translation>Unable to save the adjusted data!</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Save fault!</source>
        <translation>Saving failed!</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>Gamut file</translation>
    </message>
    <message>
        <source>Save successful!</source>
        <translation>Save successful!</translation>
    </message>
</context>
<context>
    <name>MultiBatchCoefficientAdjustWidget</name>
    <message>
        <source>Brightness</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Automatic Switching</source>
        <translation>Automatic switching</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>Cycle</translation>
    </message>
    <message>
        <source>Results Show</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Start Adjustment</source>
        <translation>Start Adjustment</translation>
    </message>
    <message>
        <source>Adjustment Mode</source>
        <translation>Adjustment Mode</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>Staturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>Withdraw</translation>
    </message>
    <message>
        <source>Color Temperature Adjustment</source>
        <translation>Colour Temperature Adjustment</translation>
    </message>
    <message>
        <source>Parameter Adjustment</source>
        <translation>Parameter Adjustment</translation>
    </message>
    <message>
        <source>Application Adjustment Effect</source>
        <translation>Apply Adjustment</translation>
    </message>
    <message>
        <source>Withdraw All Adjustment</source>
        <translation>Withdraw All Adjustments</translation>
    </message>
    <message>
        <source>Adjusting parameters, please wait.</source>
        <translation>Adjusting parameters, please wait.</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Unable to start adjustment.</source>
        <translation>Unable to start adjustment.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Closing will cancel all adjustment data. Do you want to continue?</source>
        <translation>Closing will cancel all adjustment data. Do you want to continue?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Recovery parameters, please wait.</source>
        <translation>Restoring the parameters, please wait.</translation>
    </message>
    <message>
        <source>Upload correction factor failed.</source>
        <translation>Uploading the correction coefficients failed.</translation>
    </message>
    <message>
        <source>Failed to convert the adjustment mode.</source>
        <translation>Failed to convert the adjustment mode.</translation>
    </message>
    <message>
        <source>Uploading coefficient, please wait.</source>
        <translation>Uploading the coefficients, please wait.</translation>
    </message>
    <message>
        <source>No application area, please add the application area.</source>
        <translation>No application area, please add the application area.</translation>
    </message>
    <message>
        <source>Undo adjusting parameters, please wait.</source>
        <translation>Withdrawing the adjustment, please wait.</translation>
    </message>
    <message>
        <source>The current adjustment parameters do not conform, Please adjust it again.</source>
        <translation>The current adjustment parameters cannot be used. Please adjust them again.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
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
    <name>RGBCoefficientAdjustWidget</name>
    <message>
        <source>Red Brightness</source>
        <translation>Red Brightness</translation>
    </message>
    <message>
        <source>Green Component</source>
        <translation>Green Component</translation>
    </message>
    <message>
        <source>Blue Component</source>
        <translation>Blue Component</translation>
    </message>
    <message>
        <source>Red Component</source>
        <translation>Red Component</translation>
    </message>
    <message>
        <source>Green Brightness</source>
        <translation>Green Brightness</translation>
    </message>
    <message>
        <source>Blue Brightness</source>
        <translation>Blue Brightness</translation>
    </message>
    <message>
        <source>Red Coefficent</source>
        <translation>Red Coefficient</translation>
    </message>
    <message>
        <source>Green Coefficent</source>
        <translation>Green Coefficient</translation>
    </message>
    <message>
        <source>Blue Coefficent</source>
        <translation>Blue Coefficient</translation>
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
<context>
    <name>WhiteCoefficientAdjustWidget</name>
    <message>
        <source>Red Brightness</source>
        <translation>Red Brightness</translation>
    </message>
    <message>
        <source>Green Brightness</source>
        <translation>Green Brightness</translation>
    </message>
    <message>
        <source>Blue Brightness</source>
        <translation>Blue Brightness</translation>
    </message>
</context>
</TS>
