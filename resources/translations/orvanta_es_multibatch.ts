<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
    <name>AddBatchItemDialog</name>
    <message>
        <source>批次名称</source>
        <translation>Nombre del lote</translation>
    </message>
    <message>
        <source>批次名称：</source>
        <translation>Nombre del lote:</translation>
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
        <translation>Equilibrado</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>上一步</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>参考批次</source>
        <translation>Lote de referencia</translation>
    </message>
    <message>
        <source>调整模式</source>
        <translation>Modo de ajuste</translation>
    </message>
    <message>
        <source>红亮度</source>
        <translation>Brillo rojo</translation>
    </message>
    <message>
        <source>绿分量</source>
        <translation>Componente verde</translation>
    </message>
    <message>
        <source>蓝分量</source>
        <translation>Componente azul</translation>
    </message>
    <message>
        <source>红分量</source>
        <translation>Componente rojo</translation>
    </message>
    <message>
        <source>绿亮度</source>
        <translation>Brillo verde</translation>
    </message>
    <message>
        <source>蓝亮度</source>
        <translation>Brillo azul</translation>
    </message>
    <message>
        <source>色调</source>
        <translation>Tono</translation>
    </message>
    <message>
        <source>饱和度</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>撤回</source>
        <translation>Retirar</translation>
    </message>
    <message>
        <source>白</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>平衡匹配</source>
        <translation>Emparejar equilibrio</translation>
    </message>
    <message>
        <source>自动平衡</source>
        <translation>Equilibrado automático</translation>
    </message>
    <message>
        <source>分量差异</source>
        <translation>Diferencia de componentes</translation>
    </message>
    <message>
        <source>红</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>绿</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>蓝</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>开始平衡</source>
        <translation>Iniciar equilibrado</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>正在上传系数，请稍候。</source>
        <translation>Subiendo los coeficientes, espere.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>上传校正系数失败。</source>
        <translation>Error al subir los coeficientes de corrección.</translation>
    </message>
    <message>
        <source>取消未能把平衡调整前的系数写回接收卡，接收卡上仍是本次调整的系数。请检查设备连接后重新打开平衡调整，打开时会再次写入调整前的系数。</source>
        <translation>Al cancelar no se pudieron volver a escribir en las tarjetas receptoras los coeficientes de antes del equilibrado; las tarjetas receptoras conservan los coeficientes de este equilibrado. Compruebe la conexión del dispositivo y vuelva a abrir el equilibrado: al abrirlo se escriben de nuevo los coeficientes anteriores.</translation>
    </message>
    <message>
        <source>调整模式转换失败。</source>
        <translation>Error al cambiar el modo de ajuste.</translation>
    </message>
    <message>
        <source>是否将当前调整系数撤回到初始值？</source>
        <translation>¿Devolver los coeficientes actuales a sus valores iniciales?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>屏幕效果是否满意？</source>
        <translation>¿Es satisfactorio el resultado en pantalla?</translation>
    </message>
</context>
<context>
    <name>BatchItemWidget</name>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>固定</source>
        <translation>Fijar</translation>
    </message>
    <message>
        <source>名称不能为空。</source>
        <translation>El nombre no puede estar vacío.</translation>
    </message>
    <message>
        <source>输入的名称已存在。</source>
        <translation>Ese nombre ya existe.</translation>
    </message>
    <message>
        <source>名称不能包含特殊字符。</source>
        <translation>El nombre no puede contener caracteres especiales.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>BatchNameDialogBase</name>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>样本批次%1</source>
        <translation>Lote de muestra %1</translation>
    </message>
</context>
<context>
    <name>GamutTriangle</name>
    <message>
        <source>红</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>绿</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>蓝</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Desconocido</translation>
    </message>
</context>
<context>
    <name>MultiBatchAdjustDialog</name>
    <message>
        <source>多批次调节</source>
        <translation>Ajuste de varios lotes</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>手动调整</source>
        <translation>Ajuste manual</translation>
    </message>
    <message>
        <source>应用文件调整</source>
        <translation>Ajuste desde archivo</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>文件路径为空，请重新选择。</source>
        <translation>La ruta del archivo está vacía, elíjala de nuevo.</translation>
    </message>
    <message>
        <source>正在初始化...</source>
        <translation>Inicializando...</translation>
    </message>
    <message>
        <source>初始化失败。</source>
        <translation>Error al inicializar.</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>色域文件</source>
        <translation>Archivo de gama</translation>
    </message>
    <message>
        <source>此文件是批次会话文件，不含已调整的批次。请选择手动调整，在其中导入此文件。</source>
        <translation>Este archivo es una sesión de lotes y no contiene ningún lote ajustado. Elija Ajuste manual e importe allí el archivo.</translation>
    </message>
    <message>
        <source>此文件不含已调整的批次。</source>
        <translation>El archivo no contiene ningún lote ajustado.</translation>
    </message>
    <message>
        <source>无法读取色域文件%1：它不是多批次调节保存的色域文件，或已损坏。请选择多批次调节保存的色域文件。</source>
        <translation>No se puede leer el archivo de gama %1: no es un archivo de gama guardado por el ajuste de varios lotes, o está dañado. Elija un archivo de gama guardado por el ajuste de varios lotes.</translation>
    </message>
    <message>
        <source>色域文件%1不存在，请重新选择。</source>
        <translation>El archivo de gama %1 no existe. Vuelva a elegirlo.</translation>
    </message>
    <message>
        <source>此文件有%1个批次，最多可用%2个。</source>
        <translation>El archivo contiene %1 lotes; se pueden usar como máximo %2.</translation>
    </message>
    <message>
        <source>批次名“%1”超过%2个字符，无法使用。</source>
        <translation>El nombre de lote «%1» tiene más de %2 caracteres y no se puede usar.</translation>
    </message>
    <message>
        <source>此文件中批次“%1”没有可用的调整结果系数（缺失或不可逆）。请选择多批次调节保存的完整色域文件。</source>
        <translation>El lote «%1» de este archivo no tiene coeficientes de resultado utilizables (faltan o no son invertibles). Elija un archivo de gama completo guardado por el ajuste multilote.</translation>
    </message>
</context>
<context>
    <name>MultiBatchAdjustMainWidget</name>
    <message>
        <source>多批次调节</source>
        <translation>Ajuste de varios lotes</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>预览窗口</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>固化</source>
        <translation>Guardar en tarjetas</translation>
    </message>
    <message>
        <source>屏幕显示</source>
        <translation>Visualización en pantalla</translation>
    </message>
    <message>
        <source>校正类型</source>
        <translation>Tipo de corrección</translation>
    </message>
    <message>
        <source>正在固化...</source>
        <translation>Guardando en las tarjetas...</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>固化成功！</source>
        <translation>Los coeficientes se guardaron en las tarjetas.</translation>
    </message>
    <message>
        <source>固化失败！</source>
        <translation>Error al guardar los coeficientes en las tarjetas.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>XML文件</source>
        <translation>Archivo XML</translation>
    </message>
    <message>
        <source>导入失败：不是批次会话文件！</source>
        <translation>Error de importación: ¡no es un archivo de sesión de lotes!</translation>
    </message>
    <message>
        <source>导入失败！</source>
        <translation>¡Error de importación!</translation>
    </message>
    <message>
        <source>导入失败：文件%1中%2的值%3超出%4至%5的范围。当前会话未改变，请检查该文件！</source>
        <translation>Error de importación: en el archivo %1, el valor %3 de %2 está fuera del intervalo %4 a %5. La sesión actual no ha cambiado; revise el archivo.</translation>
    </message>
    <message>
        <source>区域数据不正确，请重新设置！</source>
        <translation>Los datos de zonas no encajan con las pantallas, ¡vuelva a fijar las zonas!</translation>
    </message>
    <message>
        <source>发生异常！</source>
        <translation>¡Se produjo un error!</translation>
    </message>
    <message>
        <source>保存文件</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>保存成功！</source>
        <translation>¡Guardado correctamente!</translation>
    </message>
    <message>
        <source>导出失败：%1</source>
        <translation>Error de exportación: %1</translation>
    </message>
    <message>
        <source>信息</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>无法保存调整数据！</source>
        <translation>¡No se pueden guardar los datos de ajuste!</translation>
    </message>
    <message>
        <source>保存失败！</source>
        <translation>¡Error al guardar!</translation>
    </message>
    <message>
        <source>保存失败：%1</source>
        <translation>Error al guardar: %1</translation>
    </message>
    <message>
        <source>色域文件</source>
        <translation>Archivo de gama</translation>
    </message>
    <message>
        <source>批次会话尚未保存，是否保存？</source>
        <translation>La sesión de lotes no se ha guardado. ¿Guardarla?</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>No guardar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>正在与接收卡通信：请等这一步结束后再关闭窗口。</source>
        <translation>Comunicando con las tarjetas receptoras: espere a que termine este paso y después cierre la ventana.</translation>
    </message>
    <message>
        <source>调整进行中，无法导入：请先取消勾选“开始调整”以结束调整（原始系数将写回接收卡），再导入。</source>
        <translation>El ajuste está en curso, por lo que no se puede importar nada: termínelo primero desmarcando «Iniciar ajuste» (los coeficientes originales se vuelven a escribir en las tarjetas receptoras) y después importe.</translation>
    </message>
    <message>
        <source>批次“%1”的调整结果系数不可逆，无法保存：请调整该批次的系数后再保存。</source>
        <translation>Los coeficientes de resultado del lote «%1» no son invertibles y no se pueden guardar: ajuste los coeficientes de ese lote y vuelva a guardar.</translation>
    </message>
    <message>
        <source>%1，C-%2，P-%3，RV-%4</source>
        <translation>%1, C-%2, P-%3, RV-%4</translation>
    </message>
    <message>
        <source>批次“%1”有一个区域不含矩形。</source>
        <translation>Un área del lote «%1» no contiene ningún rectángulo.</translation>
    </message>
    <message>
        <source>批次“%1”的区域所在的接收卡（%2）不在当前调整的屏幕中。</source>
        <translation>La tarjeta receptora de un área del lote «%1» (%2) no está en las pantallas que se ajustan.</translation>
    </message>
    <message>
        <source>批次“%1”在接收卡（%2）上的区域超出该箱体的%3×%4像素。</source>
        <translation>Las áreas del lote «%1» en la tarjeta receptora %2 superan los %3×%4 píxeles de su gabinete.</translation>
    </message>
    <message>
        <source>所调整的屏幕中没有连接到发送卡的箱体，没有可固化的接收卡。</source>
        <translation>Ningún gabinete de las pantallas que se ajustan está conectado a una tarjeta emisora, así que no hay tarjeta receptora en la que guardar.</translation>
    </message>
    <message>
        <source>有接收卡没有确认把系数保存到闪存：请检查接收卡的连接后再点击“固化”。</source>
        <translation>Una tarjeta receptora no confirmó que guardó los coeficientes en su memoria flash: compruebe las conexiones de las tarjetas receptoras y vuelva a pulsar «Guardar en tarjetas».</translation>
    </message>
</context>
<context>
    <name>MultiBatchCoefficientAdjustWidget</name>
    <message>
        <source>亮度</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>自动切换</source>
        <translation>Cambio auto</translation>
    </message>
    <message>
        <source>循环</source>
        <translation>Ciclo</translation>
    </message>
    <message>
        <source>效果预览</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>开始调整</source>
        <translation>Iniciar ajuste</translation>
    </message>
    <message>
        <source>调整模式</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>色调</source>
        <translation>Tono</translation>
    </message>
    <message>
        <source>饱和度</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>平衡</source>
        <translation>Equilibrio</translation>
    </message>
    <message>
        <source>撤回</source>
        <translation>Retirar</translation>
    </message>
    <message>
        <source>色温调整</source>
        <translation>Ajuste de temperatura de color</translation>
    </message>
    <message>
        <source>参数调整</source>
        <translation>Ajuste de parámetros</translation>
    </message>
    <message>
        <source>应用调整效果</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>撤回全部调整</source>
        <translation>Retirar todo</translation>
    </message>
    <message>
        <source>正在调整参数，请稍候。</source>
        <translation>Ajustando los parámetros, espere.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>无法开始调整。</source>
        <translation>No se puede iniciar el ajuste.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>关闭将取消所有调整数据，是否继续？</source>
        <translation>Cerrar descarta todos los datos de ajuste. ¿Continuar?</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>正在恢复参数，请稍候。</source>
        <translation>Restaurando los parámetros, espere.</translation>
    </message>
    <message>
        <source>上传校正系数失败。</source>
        <translation>Error al subir los coeficientes de corrección.</translation>
    </message>
    <message>
        <source>调整模式转换失败。</source>
        <translation>Error al cambiar el modo de ajuste.</translation>
    </message>
    <message>
        <source>正在上传系数，请稍候。</source>
        <translation>Subiendo los coeficientes, espere.</translation>
    </message>
    <message>
        <source>没有应用区域，请添加应用区域。</source>
        <translation>No hay zona de aplicación, añada una.</translation>
    </message>
    <message>
        <source>正在撤销调整参数，请稍候。</source>
        <translation>Retirando el ajuste, espere.</translation>
    </message>
    <message>
        <source>当前调整参数不符合要求，请重新调整。</source>
        <translation>Los parámetros de ajuste actuales no sirven. Ajuste de nuevo.</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>红</source>
        <translation>rojo</translation>
    </message>
    <message>
        <source>绿</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>蓝</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>上一个操作尚未结束，请稍候再试。</source>
        <translation>La operación anterior aún no ha terminado; vuelva a intentarlo en un momento.</translation>
    </message>
    <message>
        <source>批次“%1”没有样本区域：请在批次列表中选中它，在屏幕视图中选择箱体，然后点击“添加到样本区域”。</source>
        <translation>El lote «%1» no tiene zona de muestra: selecciónelo en la lista de lotes, elija gabinetes en la vista de pantalla y pulse «+ muestra».</translation>
    </message>
    <message>
        <source>批次“%1”的%2色测量值为 0：请在“原始值设置”中输入它的亮度、Cx 和 Cy。</source>
        <translation>La medida %2 del lote «%1» es 0: introduzca su brillo, Cx y Cy en «Valores originales».</translation>
    </message>
    <message>
        <source>多批次调节至少需要两个批次：请用批次列表的“添加”按钮新建批次，并为每个批次添加样本区域。</source>
        <translation>El ajuste multilote necesita al menos dos lotes: cree un lote con el botón «Añadir» de la lista y dé a cada lote una zona de muestra.</translation>
    </message>
    <message>
        <source>批次“%1”的%2色坐标不在%2色范围内：请检查“原始值设置”中的 Cx 和 Cy。</source>
        <translation>La cromaticidad %2 del lote «%1» está fuera del rango %2: revise Cx y Cy en «Valores originales».</translation>
    </message>
    <message>
        <source>批次“%1”样本区域的接收卡没有返回校正系数：请检查该接收卡的连接后再试。</source>
        <translation>La tarjeta receptora de la zona de muestra del lote «%1» no devolvió sus coeficientes: revise su conexión y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>批次“%1”样本区域的接收卡中的校正系数无法使用：请先恢复该接收卡的校正系数后再试。</source>
        <translation>Los coeficientes de la tarjeta receptora de la zona de muestra del lote «%1» no sirven: restablezca primero sus coeficientes y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>无法由各批次的测量值算出起始系数：请检查“原始值设置”中的亮度、Cx 和 Cy。</source>
        <translation>Las medidas de los lotes no dan coeficientes iniciales: revise el brillo, Cx y Cy en «Valores originales».</translation>
    </message>
    <message>
        <source>接收卡没有接受起始系数：请检查接收卡的连接后再试。</source>
        <translation>Las tarjetas receptoras no aceptaron los coeficientes iniciales: revise su conexión y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>没有应用区域，请添加应用区域。调整中无法添加时，请先结束调整。</source>
        <translation>No hay zona de aplicación, añada una. Si no puede añadirse durante el ajuste, termine primero el ajuste.</translation>
    </message>
    <message>
        <source>未能把原始系数写回全部接收卡，调整仍在进行：请检查接收卡的连接，然后再次取消勾选“开始调整”。</source>
        <translation>No se pudieron volver a escribir los coeficientes originales en todas las tarjetas receptoras, por lo que el ajuste sigue en curso: compruebe las conexiones de las tarjetas receptoras y vuelva a desmarcar «Iniciar ajuste».</translation>
    </message>
    <message>
        <source>批次“%1”的%2色没有测量值：请在“原始值设置”中输入它的亮度、Cx 和 Cy。</source>
        <translation>El lote «%1» no tiene medida %2: introduzca su brillo, Cx y Cy en «Valores originales».</translation>
    </message>
</context>
<context>
    <name>MultiBatchGraphicsScene</name>
    <message>
        <source>添加到样本区域</source>
        <translation>+ muestra</translation>
    </message>
    <message>
        <source>移除样本区域</source>
        <translation>− muestra</translation>
    </message>
    <message>
        <source>添加到应用区域</source>
        <translation>+ aplicación</translation>
    </message>
    <message>
        <source>移除应用区域</source>
        <translation>− aplicación</translation>
    </message>
</context>
<context>
    <name>MultiBatchInfoListWidget</name>
    <message>
        <source>批次名称</source>
        <translation>Nombre del lote</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>取消全选</source>
        <translation>Deseleccionar todo</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>不能删除。</source>
        <translation>No se puede quitar.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>是否删除当前所选批次的信息？</source>
        <translation>¿Eliminar la información del lote elegido?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Sí</translation>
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
        <translation>Valores originales</translation>
    </message>
    <message>
        <source>选择色度计</source>
        <translation>Colorímetro</translation>
    </message>
    <message>
        <source>色度测量精度</source>
        <translation>Precisión de cromaticidad</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>红</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>绿</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>蓝</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>颜色说明</source>
        <translation>Leyenda de colores</translation>
    </message>
    <message>
        <source>当前批次样本区域</source>
        <translation>Muestra del lote actual</translation>
    </message>
    <message>
        <source>当前批次应用区域</source>
        <translation>Aplicación del lote actual</translation>
    </message>
    <message>
        <source>当前批次已调整区域</source>
        <translation>Zona ajustada del lote actual</translation>
    </message>
    <message>
        <source>其他批次样本区域</source>
        <translation>Muestra de otros lotes</translation>
    </message>
    <message>
        <source>其他批次应用区域</source>
        <translation>Aplicación de otros lotes</translation>
    </message>
    <message>
        <source>其他批次已调整区域</source>
        <translation>Zona ajustada de otros lotes</translation>
    </message>
    <message>
        <source>无色度计</source>
        <translation>Sin colorímetro</translation>
    </message>
    <message>
        <source>其他色度计</source>
        <translation>Otros colorímetros</translation>
    </message>
</context>
<context>
    <name>MultiBatchViewContentWidget</name>
    <message>
        <source>全选</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>适合窗口</source>
        <translation>Ajustar a la ventana</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>添加到样本区域</source>
        <translation>+ muestra</translation>
    </message>
    <message>
        <source>移除样本区域</source>
        <translation>− muestra</translation>
    </message>
    <message>
        <source>添加到应用区域</source>
        <translation>+ aplicación</translation>
    </message>
    <message>
        <source>移除应用区域</source>
        <translation>− aplicación</translation>
    </message>
    <message>
        <source>接收卡</source>
        <translation>Tarjeta receptora</translation>
    </message>
    <message>
        <source>灯板尺寸</source>
        <translation>Tamaño del módulo</translation>
    </message>
    <message>
        <source>双击查看详情</source>
        <translation>Doble clic para ver detalles</translation>
    </message>
</context>
<context>
    <name>Orvanta::MultiBatchUtils::MultiBatchScreenPreviewerWidget</name>
    <message>
        <source>显示</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>隐藏提示</source>
        <translation>ocultar consejos</translation>
    </message>
    <message>
        <source>扩屏模式</source>
        <translation>pantalla extendida</translation>
    </message>
    <message>
        <source>复制模式</source>
        <translation>pantalla duplicada</translation>
    </message>
    <message>
        <source>隐藏打屏窗口</source>
        <translation>ocultar la vista previa</translation>
    </message>
</context>
<context>
    <name>RGBCoefficientAdjustWidget</name>
    <message>
        <source>红色系数</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>绿色系数</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>蓝色系数</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>红亮度</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>绿分量</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>蓝分量</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>红分量</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>绿亮度</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>蓝亮度</source>
        <translation>Azul</translation>
    </message>
</context>
<context>
    <name>RenameBatchItemDialog</name>
    <message>
        <source>批次重命名</source>
        <translation>Renombrar lote</translation>
    </message>
    <message>
        <source>重命名：</source>
        <translation>Renombrar:</translation>
    </message>
</context>
<context>
    <name>WhiteCoefficientAdjustWidget</name>
    <message>
        <source>红亮度</source>
        <translation>Brillo rojo</translation>
    </message>
    <message>
        <source>绿亮度</source>
        <translation>Brillo verde</translation>
    </message>
    <message>
        <source>蓝亮度</source>
        <translation>Brillo azul</translation>
    </message>
</context>
</TS>
