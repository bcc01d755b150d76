<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
    <name>AddCabinetForm</name>
    <message>
        <source>导入</source>
        <translation>Importar</translation>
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
        <source>参数错误！</source>
        <translation>¡Error de parámetro!</translation>
    </message>
    <message>
        <source>文件错误！</source>
        <translation>¡Error de archivo!</translation>
    </message>
    <message>
        <source>制造商和箱体名称不能相同</source>
        <translation>Ya existe un gabinete de este fabricante y nombre</translation>
    </message>
    <message>
        <source>请添加箱体!</source>
        <translation>¡Añada un gabinete!</translation>
    </message>
</context>
<context>
    <name>AddCabinetImportForm</name>
    <message>
        <source>导入</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>箱体配置文件</source>
        <translation>Archivo de configuración del gabinete</translation>
    </message>
    <message>
        <source>箱体文件</source>
        <translation>Archivo de gabinete</translation>
    </message>
    <message>
        <source>制造商</source>
        <translation>Fabricante</translation>
    </message>
    <message>
        <source>箱体名称</source>
        <translation>Nombre del gabinete</translation>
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
        <source>请选择制造商!</source>
        <translation>¡Elija un fabricante!</translation>
    </message>
    <message>
        <source>制造商名称只能为数字、字母、下划线、空格!</source>
        <translation>¡El nombre del fabricante solo admite dígitos, letras, guiones bajos y espacios!</translation>
    </message>
    <message>
        <source>箱体名称不能为空!</source>
        <translation>¡El nombre del gabinete no puede estar vacío!</translation>
    </message>
    <message>
        <source>箱体名称只能为数字、字母、下划线、空格!</source>
        <translation>¡El nombre del gabinete solo admite dígitos, letras, guiones bajos y espacios!</translation>
    </message>
    <message>
        <source>箱体文件不能为空!</source>
        <translation>¡El archivo de gabinete no puede estar vacío!</translation>
    </message>
    <message>
        <source>箱体文件不存在!</source>
        <translation>¡El archivo de gabinete no existe!</translation>
    </message>
</context>
<context>
    <name>AddCabinetsDialog</name>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>批量添加</source>
        <translation>Añadir gabinetes</translation>
    </message>
    <message>
        <source>1.箱体选择</source>
        <translation>1. Elección del gabinete</translation>
    </message>
    <message>
        <source>2.屏体大小</source>
        <translation>2. Tamaño de pantalla</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CabinetDialogs</name>
    <message>
        <source>箱体库文件无法读取，也无法移到一旁，为免覆盖已保持原样：%1</source>
        <translation>El archivo de la biblioteca de gabinetes no se puede leer ni apartar; se deja como está en lugar de sobrescribirlo: %1</translation>
    </message>
    <message>
        <source>箱体库文件无法读取，箱体类型暂以默认箱体代替；该文件也无法移到一旁，已保持原样，本次运行中的箱体库更改不会保存。
%1
请检查该文件夹的权限和剩余空间，关闭程序后修复该文件或换成备份，再重新启动。</source>
        <translation>El archivo de la biblioteca de gabinetes no se puede leer; un tipo de gabinete predeterminado sustituye por ahora a sus tipos. Tampoco se puede apartar el archivo y se deja como está, por lo que los cambios en la biblioteca de gabinetes no se guardan en esta sesión.
%1
Compruebe los permisos y el espacio libre de la carpeta; después cierre el programa, repare el archivo o ponga una copia de seguridad en su lugar y vuelva a iniciarlo.</translation>
    </message>
    <message>
        <source>箱体库文件无法读取，箱体类型暂以默认箱体代替。
原文件已保存为：%1
要找回箱体类型，请关闭程序，修复该文件或换成备份，改名为 %2 后重新启动。</source>
        <translation>El archivo de la biblioteca de gabinetes no se puede leer; un tipo de gabinete predeterminado sustituye por ahora a sus tipos.
El archivo original se guardó como: %1
Para recuperar sus tipos, cierre el programa, repare ese archivo o use una copia de seguridad, cámbiele el nombre a %2 y vuelva a iniciarlo.</translation>
    </message>
    <message>
        <source>箱体库未能保存，此次更改只在本次运行中有效。
%1</source>
        <translation>No se pudo guardar la biblioteca de gabinetes; este cambio solo dura hasta que se cierre el programa.
%1</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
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
    <name>CabinetEditFrame</name>
    <message>
        <source>打开文件</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>箱体文件</source>
        <translation>Archivo de gabinete</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>宽度</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>高度</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>来自.rcfgx文件</source>
        <translation>Archivo .rcfgx</translation>
    </message>
    <message>
        <source>制造商</source>
        <translation>Fabricante</translation>
    </message>
    <message>
        <source>  名称</source>
        <translation>  Nombre</translation>
    </message>
    <message>
        <source>更多</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>尺寸</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>宽</source>
        <translation>An</translation>
    </message>
    <message>
        <source>高</source>
        <translation>Al</translation>
    </message>
    <message>
        <source>重量</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>功率</source>
        <translation>Potencia</translation>
    </message>
    <message>
        <source>点间距</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>电压</source>
        <translation>Tensión</translation>
    </message>
    <message>
        <source>制造商不能为空!</source>
        <translation>¡El fabricante no puede estar vacío!</translation>
    </message>
    <message>
        <source>制造商只能为数字、字母、下划线、汉字!</source>
        <translation>¡El fabricante solo admite dígitos, letras, guiones bajos y caracteres chinos!</translation>
    </message>
    <message>
        <source>名称不能为空!</source>
        <translation>¡El nombre no puede estar vacío!</translation>
    </message>
    <message>
        <source>当前点间距大小不合理，是否继续？</source>
        <translation>El paso de píxel no encaja con el tamaño. ¿Continuar?</translation>
    </message>
    <message>
        <source>文件错误!</source>
        <translation>¡Error de archivo!</translation>
    </message>
    <message>
        <source>箱体规格与当前箱体不符</source>
        <translation>El paquete no encaja con el tamaño del gabinete</translation>
    </message>
    <message>
        <source>箱体名称重复！</source>
        <translation>¡Ese nombre de gabinete ya existe!</translation>
    </message>
    <message>
        <source>请选择.rcfgx文件</source>
        <translation>Elija un archivo .rcfgx</translation>
    </message>
    <message>
        <source>制造商和名称不能包含“/”、“\”或“..”!</source>
        <translation>¡El fabricante y el nombre no pueden contener «/», «\» ni «..»!</translation>
    </message>
    <message>
        <source>箱体文件复制失败!</source>
        <translation>¡No se pudo copiar el archivo de gabinete!</translation>
    </message>
</context>
<context>
    <name>CabinetManageFrame</name>
    <message>
        <source>箱体导出失败，以下箱体文件未能复制到所选目录：
%1</source>
        <translation>No se exportaron todos los gabinetes; estos archivos de gabinete no se pudieron copiar a la carpeta elegida:
%1</translation>
    </message>
    <message>
        <source>选择目录</source>
        <translation>Elegir carpeta</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>管理箱体</source>
        <translation>Gestionar gabinetes</translation>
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
        <source>导出选中箱体</source>
        <translation>Exportar gabinetes elegidos</translation>
    </message>
    <message>
        <source>导出全部箱体</source>
        <translation>Exportar todos los gabinetes</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>添加箱体</source>
        <translation>Añadir gabinete</translation>
    </message>
    <message>
        <source>不支持多个箱体同时修改</source>
        <translation>No se pueden editar varios gabinetes a la vez</translation>
    </message>
    <message>
        <source>请选择需要修改的箱体</source>
        <translation>Elija el gabinete a editar</translation>
    </message>
    <message>
        <source>编辑箱体</source>
        <translation>Editar gabinete</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>请选择需要删除的箱体</source>
        <translation>Elija los gabinetes a eliminar</translation>
    </message>
    <message>
        <source>箱体不能全部删除</source>
        <translation>No se pueden eliminar todos los gabinetes</translation>
    </message>
    <message>
        <source>是否删除选中箱体</source>
        <translation>¿Eliminar los gabinetes elegidos?</translation>
    </message>
    <message>
        <source>导出的箱体未包含配置文件</source>
        <translation>Los gabinetes exportados no tienen archivo de configuración</translation>
    </message>
</context>
<context>
    <name>CabinetSelectionFrame</name>
    <message>
        <source>厂商</source>
        <translation>Fabricante</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Tipo</translation>
    </message>
</context>
<context>
    <name>CreateProjectForm</name>
    <message>
        <source>选择目录</source>
        <translation>Elegir carpeta</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>超出最优带载</source>
        <translation>Supera la carga óptima</translation>
    </message>
    <message>
        <source>智能模式</source>
        <translation>Modo inteligente</translation>
    </message>
    <message>
        <source>2.箱体选择</source>
        <translation>2. Elección del gabinete</translation>
    </message>
    <message>
        <source>普通模式</source>
        <translation>Modo normal</translation>
    </message>
    <message>
        <source>3.箱体选择</source>
        <translation>3. Elección del gabinete</translation>
    </message>
    <message>
        <source>4.屏体大小</source>
        <translation>4. Tamaño de pantalla</translation>
    </message>
    <message>
        <source>5.设备最大带载</source>
        <translation>5. Carga máx. del dispositivo</translation>
    </message>
    <message>
        <source>6.连线方式</source>
        <translation>6. Cableado</translation>
    </message>
    <message>
        <source>3.屏体大小</source>
        <translation>3. Tamaño de pantalla</translation>
    </message>
    <message>
        <source>4.设备最大带载</source>
        <translation>4. Carga máx. del dispositivo</translation>
    </message>
    <message>
        <source>5.连线方式</source>
        <translation>5. Cableado</translation>
    </message>
    <message>
        <source>创建项目</source>
        <translation>Crear proyecto</translation>
    </message>
    <message>
        <source>1.项目名称</source>
        <translation>1. Nombre del proyecto</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>路径</source>
        <translation>Ruta</translation>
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
        <source>箱体管理</source>
        <translation>Gabinetes</translation>
    </message>
    <message>
        <source>2.设备选择</source>
        <translation>2. Elección del dispositivo</translation>
    </message>
    <message>
        <source>最大宽度</source>
        <translation>Ancho máx.</translation>
    </message>
    <message>
        <source>最大高度</source>
        <translation>Alto máx.</translation>
    </message>
    <message>
        <source>自动连线</source>
        <translation>Cablear</translation>
    </message>
    <message>
        <source>名称不能为空!</source>
        <translation>¡El nombre no puede estar vacío!</translation>
    </message>
    <message>
        <source>名称只能为数字、字母、下划线、汉字!</source>
        <translation>¡El nombre solo admite dígitos, letras, guiones bajos y caracteres chinos!</translation>
    </message>
    <message>
        <source>路径不能为空!</source>
        <translation>¡La carpeta no puede estar vacía!</translation>
    </message>
    <message>
        <source>路径不存在!</source>
        <translation>¡La carpeta no existe!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>工程文件 </source>
        <translation>Archivo de proyecto </translation>
    </message>
    <message>
        <source> 已存在，是否替换？</source>
        <translation> ya existe. ¿Reemplazarlo?</translation>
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
        <source>工程</source>
        <translation>Proyecto</translation>
    </message>
</context>
<context>
    <name>CreateScreenSizeFrame</name>
    <message>
        <source>箱体列数</source>
        <translation>Gabinetes horiz.</translation>
    </message>
    <message>
        <source>箱体行数</source>
        <translation>Gabinetes vert.</translation>
    </message>
</context>
<context>
    <name>ParametricUpdate</name>
    <message>
        <source>打开文件</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>箱体文件</source>
        <translation>Archivo de gabinete</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>参数更新</source>
        <translation>Actualización de parámetros</translation>
    </message>
    <message>
        <source>制造商</source>
        <translation>Fabricante</translation>
    </message>
    <message>
        <source>规格</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>来自本地rcfgx文件</source>
        <translation>Desde un archivo rcfgx local</translation>
    </message>
    <message>
        <source>来自网络</source>
        <translation>Desde la red</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>文件路径不能为空!</source>
        <translation>¡La ruta del archivo no puede estar vacía!</translation>
    </message>
</context>
<context>
    <name>ScreenStructor</name>
    <message>
        <source>箱体%1×%2大于设备的最大带载%3×%4，未生成屏体。请调大最大带载，或选用更小的箱体。</source>
        <translation>El gabinete %1×%2 supera la carga máxima %3×%4 del dispositivo; no se creó ninguna pantalla. Aumente la carga máxima o elija un gabinete más pequeño.</translation>
    </message>
    <message>
        <source>箱体%1×%2的像素超出一个输出口的带载，未生成屏体。请选用更小的箱体。</source>
        <translation>Un gabinete %1×%2 tiene más píxeles de los que lleva una salida; no se creó ninguna pantalla. Elija un gabinete más pequeño.</translation>
    </message>
    <message>
        <source>屏体需要%1台设备，最多只能编号%2台，未生成屏体。请减少箱体行列数，或调大最大带载。</source>
        <translation>La pantalla necesita %1 dispositivos y solo se pueden numerar %2; no se creó ninguna pantalla. Use menos columnas y filas de gabinetes o aumente la carga máxima.</translation>
    </message>
</context>
</TS>
