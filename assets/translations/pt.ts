<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
<name>App</name>
<message><source>4G信号</source><translation>Sinal 4G</translation></message>
<message><source>4G信号强度：{0}</source><translation>Intensidade do sinal 4G: {0}</translation></message>
<message><source>4G模块异常</source><translation>Falha no módulo 4G</translation></message>
<message><source>CPU使用率</source><translation>Uso da CPU</translation></message>
<message><source>CPU温度</source><translation>Temperatura da CPU</translation></message>
<message><source>GPS PPS模式</source><translation>Modo GPS PPS</translation></message>
<message><source>Hms剩余空间</source><translation>Espaço livre</translation></message>
<message><source>Hms存储</source><translation>Memória</translation></message>
<message><source>Hms异常</source><translation>Anormal</translation></message>
<message><source>Hms无数据</source><translation>Sem dados</translation></message>
<message><source>Hms正常</source><translation>Normal</translation></message>
<message><source>Hms电池</source><translation>Bateria</translation></message>
<message><source>Hms相机</source><translation>Câmera</translation></message>
<message><source>Hms设备</source><translation>Scanner</translation></message>
<message><source>Hms雷达</source><translation>LiDAR</translation></message>
<message><source>LiDARMsgError</source><translation>O LiDAR informou um erro e o escaneamento pode ficar incompleto. Verifique se está limpo e desobstruído.</translation></message>
<message><source>NTRIP账号</source><translation>Conta NTRIP</translation></message>
<message><source>Project Name</source><translation>Nome do projeto</translation></message>
<message><source>RTCM数据源</source><translation>Fonte RTCM</translation></message>
<message><source>RTK</source><translation>RTK</translation></message>
<message><source>RTK教程</source><translation>Tutorial de RTK</translation></message>
<message><source>RTK数据请求中！</source><translation>Solicitando correções RTK…</translation></message>
<message><source>RTK状态</source><translation>Estado do RTK</translation></message>
<message><source>RTK设置</source><translation>Configurações de RTK</translation></message>
<message><source>RTK账号禁用失败！</source><translation>Não foi possível desativar a conta RTK.</translation></message>
<message><source>RTK账号禁用成功！</source><translation>Conta RTK desativada.</translation></message>
<message><source>RTK账号配置失败！</source><translation>Não foi possível configurar a conta RTK.</translation></message>
<message><source>RTK账号配置成功！</source><translation>Conta RTK configurada.</translation></message>
<message><source>RecordStateError</source><translation>Não é possível escanear. Verifique o cartão SD e o espaço livre</translation></message>
<message><source>RecordStateUnknow</source><translation>O scanner ainda não está pronto. Aguarde</translation></message>
<message><source>RecorderStatusAnormal</source><translation>Falha no gravador</translation></message>
<message><source>RtkStatusChangeTip</source><translation>Estado RTK: </translation></message>
<message><source>TextConntionReminder</source><translation>Escolha como conectar</translation></message>
<message><source>USB网络测试</source><translation>Teste de rede USB</translation></message>
<message><source>Wi-Fi 设置</source><translation>Configurações de Wi-Fi</translation></message>
<message><source>privacy_policy.pdf</source><translation>privacy_policy-en.pdf</translation></message>
<message><source>tutorial.pdf</source><translation>tutorial-en.pdf</translation></message>
<message><source>上电次数</source><translation>Inicializações</translation></message>
<message><source>下载</source><translation>Baixar</translation></message>
<message><source>下载固件</source><translation>Download do firmware</translation></message>
<message><source>下载失败</source><translation>Falha no download</translation></message>
<message><source>下载完成</source><translation>Download concluído</translation></message>
<message><source>下载进度</source><translation>Progresso</translation></message>
<message><source>不再提示此版本</source><translation>Não lembrar desta versão</translation></message>
<message><source>不透明度</source><translation>Opacidade</translation></message>
<message><source>中国移动</source><translation>China Mobile</translation></message>
<message><source>从手机中删除？</source><translation>Excluir do celular?</translation></message>
<message><source>从扫描仪下载的项目会显示在这里。</source><translation>Os projetos baixados do scanner aparecem aqui.</translation></message>
<message><source>从扫描仪中删除？</source><translation>Excluir do scanner?</translation></message>
<message><source>以下RTK账号的密码无法读取，请重新输入：</source><translation>Não é possível ler as palavras-passe destas contas RTK. Introduza-as novamente:</translation></message>
<message><source>以及另外 {0} 个</source><translation>e mais {0}</translation></message>
<message><source>作业中，禁止此操作</source><translation>Não é possível enquanto o scanner trabalha</translation></message>
<message><source>作业报告</source><translation>Relatório</translation></message>
<message><source>作业时间</source><translation>Tempo</translation></message>
<message><source>作业距离</source><translation>Distância</translation></message>
<message><source>使用</source><translation>Usar</translation></message>
<message><source>使用教程</source><translation>Tutorial</translation></message>
<message><source>保存完成</source><translation>Escaneamento salvo</translation></message>
<message><source>保存间隔</source><translation>Intervalo de gravação</translation></message>
<message><source>修复部分已知bug</source><translation>Corrige alguns erros conhecidos</translation></message>
<message><source>倾斜角度过大</source><translation>Inclinação excessiva</translation></message>
<message><source>停止扫描</source><translation>Parar escaneamento</translation></message>
<message><source>关于我们</source><translation>Sobre nós</translation></message>
<message><source>关闭</source><translation>Fechar</translation></message>
<message><source>内核版本</source><translation>Versão do kernel</translation></message>
<message><source>内置</source><translation>Interno</translation></message>
<message><source>内部版本</source><translation>Versão interna</translation></message>
<message><source>写</source><translation>Gravação</translation></message>
<message><source>准备中</source><translation>Preparando</translation></message>
<message><source>分辨率</source><translation>Resolução</translation></message>
<message><source>初始化中，请保持设备静止</source><translation>Inicializando. Não mova o scanner</translation></message>
<message><source>删除</source><translation>Excluir</translation></message>
<message><source>删除后无法恢复：</source><translation>Será excluído definitivamente:</translation></message>
<message><source>删除失败！</source><translation>Não foi possível excluir!</translation></message>
<message><source>删除成功！</source><translation>Excluído!</translation></message>
<message><source>删除控制点</source><translation>Excluir ponto de controle</translation></message>
<message><source>刷新</source><translation>Atualizar</translation></message>
<message><source>刷新失败</source><translation>Falha ao atualizar</translation></message>
<message><source>刷新失败！</source><translation>Falha ao atualizar!</translation></message>
<message><source>剩余电量{0}%</source><translation>Bateria em {0}%</translation></message>
<message><source>剩余电量不足</source><translation>Bateria insuficiente para escanear</translation></message>
<message><source>剩余空间</source><translation>Livre</translation></message>
<message><source>剩余空间不足</source><translation>Espaço insuficiente para escanear</translation></message>
<message><source>剩余空间不足{0}G&#10;&lt;color=#{1}&gt;{{0}}&lt;/color&gt;秒后将自动保存并结束工程</source><translation>Menos de {0} GB livres&#10;Salvando e parando em &lt;color=#{1}&gt;{{0}}&lt;/color&gt; s</translation></message>
<message><source>千寻</source><translation>Qianxun</translation></message>
<message><source>升级失败</source><translation>Falha na atualização</translation></message>
<message><source>升级成功</source><translation>Atualizado</translation></message>
<message><source>升级未生效</source><translation>A atualização não foi aplicada</translation></message>
<message><source>升级过程中请勿关闭软件或更改网络连接状态</source><translation>Não feche o app nem troque de rede durante a atualização.</translation></message>
<message><source>升级进度</source><translation>Progresso</translation></message>
<message><source>单点解</source><translation>Autônoma</translation></message>
<message><source>卫星数：</source><translation>Satélites: </translation></message>
<message><source>发送模拟GGA</source><translation>Enviar GGA de teste</translation></message>
<message><source>发送模拟RTCM</source><translation>Enviar RTCM de teste</translation></message>
<message><source>取消</source><translation>Cancelar</translation></message>
<message><source>右相机</source><translation>Câmera dir.</translation></message>
<message><source>同步</source><translation>Sincronizar</translation></message>
<message><source>同步过的账号会保存在这里</source><translation>As contas sincronizadas ficam guardadas aqui</translation></message>
<message><source>名称只能包含英文字母、数字、汉字、空格和 _ - .</source><translation>Use apenas letras sem acento, números, caracteres chineses, espaços e _ - .</translation></message>
<message><source>启用RTK</source><translation>Usar RTK</translation></message>
<message><source>启用续扫</source><translation>Permitir retomar varreduras</translation></message>
<message><source>回放</source><translation>Reproduzir</translation></message>
<message><source>固件升级</source><translation>Atualização do firmware</translation></message>
<message><source>固件有新版本</source><translation>Novo firmware</translation></message>
<message><source>固件版本</source><translation>Versão do firmware</translation></message>
<message><source>固定解</source><translation>Fixa</translation></message>
<message><source>固定解比例</source><translation>Solução fixa RTK</translation></message>
<message><source>图像质量</source><translation>Qualidade da imagem</translation></message>
<message><source>图片数量</source><translation>Fotos</translation></message>
<message><source>坐标框架</source><translation>Referencial</translation></message>
<message><source>基站连接状态：</source><translation>Estação base: </translation></message>
<message><source>处理中</source><translation>Processando</translation></message>
<message><source>外置</source><translation>Externo</translation></message>
<message><source>失败，该名称已被使用</source><translation>Falha: este nome já está em uso</translation></message>
<message><source>如需使用RTK，请开启流量</source><translation>Ative os dados móveis para usar o RTK.</translation></message>
<message><source>存储路径</source><translation>Local de gravação</translation></message>
<message><source>存在同名项目</source><translation>Já existe um projeto com este nome</translation></message>
<message><source>安装</source><translation>Instalar</translation></message>
<message><source>完成</source><translation>Concluído</translation></message>
<message><source>完成的扫描会显示在这里。</source><translation>As digitalizações concluídas aparecem aqui.</translation></message>
<message><source>定时</source><translation>Por tempo</translation></message>
<message><source>定距</source><translation>Por distância</translation></message>
<message><source>实时查看并录制点云</source><translation>Gravar e ver ao vivo</translation></message>
<message><source>密码</source><translation>Senha</translation></message>
<message><source>导出</source><translation>Exportar</translation></message>
<message><source>将设备立于标志点上，然后添加控制点</source><translation>Coloque o scanner sobre um marco e adicione um ponto</translation></message>
<message><source>尚未连接设备</source><translation>O scanner não está conectado</translation></message>
<message><source>左相机</source><translation>Câmera esq.</translation></message>
<message><source>差分解</source><translation>Diferencial</translation></message>
<message><source>已保存到 {0}</source><translation>Salvo em {0}</translation></message>
<message><source>已存账号</source><translation>Contas salvas</translation></message>
<message><source>已完成格式化，请重新插拔存储卡！</source><translation>Formatado. Remova o cartão e insira-o novamente</translation></message>
<message><source>已连接</source><translation>Conectado</translation></message>
<message><source>已选 {0} / {1}</source><translation>Seleção: {0} de {1}</translation></message>
<message><source>帮助</source><translation>Ajuda</translation></message>
<message><source>应用</source><translation>Aplicativo</translation></message>
<message><source>应用有新版本</source><translation>Nova versão do app</translation></message>
<message><source>建图发生漂移</source><translation>O mapa sofreu deriva</translation></message>
<message><source>开始扫描</source><translation>Iniciar escaneamento</translation></message>
<message><source>开始时间</source><translation>Hora de início</translation></message>
<message><source>开机次数</source><translation>Vezes ligado</translation></message>
<message><source>异常</source><translation>Anormal</translation></message>
<message><source>强度</source><translation>Intensidade</translation></message>
<message><source>当前SD卡格式不兼容，请格式化后重试</source><translation>O formato do cartão SD é incompatível. Formate-o e tente novamente</translation></message>
<message><source>当前版本：</source><translation>Versão atual: </translation></message>
<message><source>录制中Recorder状态异常</source><translation>O gravador não está funcionando bem e pode haver perda de dados. Convém parar e reiniciar o escaneamento.</translation></message>
<message><source>循环次数</source><translation>Ciclos de carga</translation></message>
<message><source>性能</source><translation>Desempenho</translation></message>
<message><source>总作业时长</source><translation>Tempo total de trabalho</translation></message>
<message><source>总作业距离</source><translation>Distância total</translation></message>
<message><source>惯导模式</source><translation>Modo inercial</translation></message>
<message><source>手动输入模式</source><translation>Entrada manual</translation></message>
<message><source>手机</source><translation>Celular</translation></message>
<message><source>手机上名为“{0}”的副本可能来自扫描仪上另一个同名项目。下载会替换它。</source><translation>A cópia chamada “{0}” no telefone pode ser de outro projeto do scanner com esse nome. O download a substitui.</translation></message>
<message><source>手机网络</source><translation>Telefone</translation></message>
<message><source>打开三维视图</source><translation>Abrir a vista 3D</translation></message>
<message><source>打开扫描仪，然后加入它的 Wi-Fi 网络。</source><translation>Ligue o scanner e entre na rede Wi-Fi dele.</translation></message>
<message><source>扫描</source><translation>Escanear</translation></message>
<message><source>扫描仪</source><translation>Scanner</translation></message>
<message><source>扫描仪上另有 {0} 个项目无法读取，未列出</source><translation>Mais {0} projetos no scanner não podem ser lidos e não são listados</translation></message>
<message><source>扫描仪固件</source><translation>Firmware do scanner</translation></message>
<message><source>扫描仪地址</source><translation>Endereço do scanner</translation></message>
<message><source>扫描仪拒绝删除 {0} 个项目</source><translation>O scanner recusou-se a excluir {0} dos projetos</translation></message>
<message><source>扫描仪拒绝删除 {0} 个项目：{1}</source><translation>O scanner recusou-se a excluir {0} dos projetos: {1}</translation></message>
<message><source>扫描仪拒绝格式化：{0}</source><translation>O scanner recusou-se a formatar o cartão: {0}</translation></message>
<message><source>扫描仪拒绝重命名此项目</source><translation>O scanner recusou-se a renomear este projeto</translation></message>
<message><source>扫描仪拒绝重命名：{0}</source><translation>O scanner recusou a renomeação: {0}</translation></message>
<message><source>扫描仪没有回答，不知 {0} 个项目是否已删除</source><translation>O scanner não respondeu sobre {0} dos projetos: não se sabe se foram excluídos</translation></message>
<message><source>扫描仪没有回答，不知存储卡是否已格式化</source><translation>O scanner não respondeu: não se sabe se o cartão foi formatado</translation></message>
<message><source>扫描仪没有回答，不知是否已重命名</source><translation>O scanner não respondeu: não se sabe se o projeto foi renomeado</translation></message>
<message><source>扫描仪未能自动保存并结束工程，请手动停止扫描。</source><translation>O scanner não conseguiu salvar e parar o escaneamento sozinho. Pare-o manualmente.</translation></message>
<message><source>扫描警告</source><translation>Aviso de escaneamento</translation></message>
<message><source>拍照</source><translation>Tirar foto</translation></message>
<message><source>拍照中，请保持设备稳定</source><translation>Fotografando. Mantenha firme</translation></message>
<message><source>拍照失败！</source><translation>Não foi possível tirar a foto.</translation></message>
<message><source>拍照成功！</source><translation>Foto tirada.</translation></message>
<message><source>拍照模式</source><translation>Modo de captura</translation></message>
<message><source>拍照模式设置失败！</source><translation>Não foi possível definir o modo de captura.</translation></message>
<message><source>持续时间</source><translation>Duração</translation></message>
<message><source>挂载点</source><translation>Ponto de montagem</translation></message>
<message><source>控制点</source><translation>Pontos de controle</translation></message>
<message><source>控制点PT{0}被删除后将无法重新找回，请谨慎操作</source><translation>O ponto de controle PT{0} não poderá ser recuperado depois de excluído.</translation></message>
<message><source>控制点名称</source><translation>Nome do ponto</translation></message>
<message><source>控制点名称已使用</source><translation>Este nome de ponto já está em uso</translation></message>
<message><source>控制点采集</source><translation>Medindo ponto de controle</translation></message>
<message><source>插好 USB 线，然后在手机上开启 USB 网络共享。</source><translation>Conecte o cabo e ative o tethering USB no telefone.</translation></message>
<message><source>操作提示</source><translation>Dicas de operação</translation></message>
<message><source>收集中</source><translation>Coletando</translation></message>
<message><source>放置设备</source><translation>Posicione o scanner</translation></message>
<message><source>故障详情</source><translation>Detalhes da falha</translation></message>
<message><source>数据下载</source><translation>Baixar projeto</translation></message>
<message><source>数据下载过程中请勿关闭软件</source><translation>Não feche o aplicativo durante o download</translation></message>
<message><source>数据保存中</source><translation>Salvando</translation></message>
<message><source>数据采集中</source><translation>Escaneando</translation></message>
<message><source>文件为空或已损坏，请重新下载。</source><translation>O arquivo está vazio ou danificado. Baixe-o novamente.</translation></message>
<message><source>文件缺失</source><translation>Arquivo ausente. Baixe o projeto primeiro</translation></message>
<message><source>断点续扫</source><translation>Retomar escaneamento</translation></message>
<message><source>新建项目</source><translation>Novo projeto</translation></message>
<message><source>旋转角度</source><translation>Ângulo girado</translation></message>
<message><source>无</source><translation>Nenhum</translation></message>
<message><source>无4G信号</source><translation>Sem sinal 4G</translation></message>
<message><source>无4G网络连接</source><translation>Sem conexão 4G</translation></message>
<message><source>无SIM卡</source><translation>Sem cartão SIM</translation></message>
<message><source>无法打开文档</source><translation>Não foi possível abrir o documento</translation></message>
<message><source>无法显示三维视图</source><translation>Não é possível mostrar a vista 3D</translation></message>
<message><source>无法显示此点云</source><translation>Não é possível exibir esta nuvem de pontos</translation></message>
<message><source>无法读取项目列表</source><translation>Não foi possível ler os projetos</translation></message>
<message><source>无解</source><translation>Sem solução</translation></message>
<message><source>时间间隔</source><translation>Intervalo de tempo</translation></message>
<message><source>是否发送邮箱到 {0} 以联系我们？</source><translation>Enviar um e-mail para {0}?</translation></message>
<message><source>是否安装固件？</source><translation>Instalar o firmware?</translation></message>
<message><source>是否拨打{0}以联系我们？</source><translation>Ligar para {0}?</translation></message>
<message><source>显示</source><translation>Vista</translation></message>
<message><source>显示设置</source><translation>Configurações de vista</translation></message>
<message><source>暂无可选项目</source><translation>Nenhum projeto disponível</translation></message>
<message><source>暂无已存账号</source><translation>Nenhuma conta salva</translation></message>
<message><source>暂无挂载点</source><translation>Nenhum ponto de montagem</translation></message>
<message><source>暂无控制点</source><translation>Ainda não há pontos</translation></message>
<message><source>暂无此故障的说明</source><translation>Não há descrição desta falha.</translation></message>
<message><source>暂无项目</source><translation>Ainda não há projetos</translation></message>
<message><source>更新</source><translation>Atualizar</translation></message>
<message><source>替换</source><translation>Substituir</translation></message>
<message><source>替换手机上的副本？</source><translation>Substituir a cópia no telefone?</translation></message>
<message><source>最大点数</source><translation>Máximo de pontos</translation></message>
<message><source>最新在前</source><translation>Recentes primeiro</translation></message>
<message><source>最新版本：</source><translation>Última versão: </translation></message>
<message><source>最早在前</source><translation>Antigos primeiro</translation></message>
<message><source>有可用更新</source><translation>Há uma atualização</translation></message>
<message><source>服务器</source><translation>Servidor</translation></message>
<message><source>未插入SD卡</source><translation>Sem cartão SD</translation></message>
<message><source>未插入TF卡</source><translation>Sem cartão TF</translation></message>
<message><source>未收到设备状态</source><translation>O scanner não informa o estado</translation></message>
<message><source>未知</source><translation>Desconhecido</translation></message>
<message><source>未设置</source><translation>Não configurada</translation></message>
<message><source>未连接</source><translation>Não conectado</translation></message>
<message><source>本地剩余空间&lt;color=#{0}&gt;{1}&lt;/color&gt;</source><translation>· No celular: &lt;color=#{0}&gt;{1}&lt;/color&gt;</translation></message>
<message><source>权限</source><translation>Acesso</translation></message>
<message><source>查找设备</source><translation>Procurar dispositivo</translation></message>
<message><source>查看和管理项目</source><translation>Ver e gerenciar projetos</translation></message>
<message><source>格式化失败，请手动格式化为NTFS格式！</source><translation>Falha na formatação. Formate o cartão como NTFS em um computador</translation></message>
<message><source>格式化存储卡</source><translation>Formatar cartão</translation></message>
<message><source>格式化存储卡？</source><translation>Formatar o cartão SD?</translation></message>
<message><source>格式化将清除卡内所有数据！请谨慎选择！</source><translation>A formatação apaga todos os dados do cartão. Não é possível desfazer.</translation></message>
<message><source>检测到回环</source><translation>Loop fechado</translation></message>
<message><source>检测到本地已预载固件 {0}&#13;&#10;设备当前固件 {1}</source><translation>O firmware {0} está pronto no telefone.&#13;&#10;O scanner tem {1}.</translation></message>
<message><source>椭球高：</source><translation>Altura elipsoidal: </translation></message>
<message><source>模拟器模式</source><translation>Modo simulador</translation></message>
<message><source>正在保存项目</source><translation>Salvando o projeto</translation></message>
<message><source>正在初始化</source><translation>Inicializando</translation></message>
<message><source>正在安装，请稍候</source><translation>Instalando. Aguarde</translation></message>
<message><source>正在格式化中...&#13;&#10;请勿进行操作</source><translation>Formatando…&#10;Não use o scanner</translation></message>
<message><source>正在识别扫描仪…</source><translation>Identificando o scanner…</translation></message>
<message><source>此模块没有更多数据</source><translation>Este módulo não tem leituras</translation></message>
<message><source>此点云不完整：文件只有 {0} 个点，应有 {1} 个</source><translation>Esta nuvem está incompleta: o arquivo tem {0} de seus {1} pontos</translation></message>
<message><source>此设备不支持 OpenGL ES 3.1。扫描不受影响。</source><translation>Este dispositivo não suporta OpenGL ES 3.1. A digitalização não é afetada.</translation></message>
<message><source>每次开始扫描时也会发送给设备</source><translation>Também é enviado ao scanner no início de cada varredura</translation></message>
<message><source>测试点云</source><translation>Nuvem de teste</translation></message>
<message><source>浮点解</source><translation>Flutuante</translation></message>
<message><source>添加失败！</source><translation>O ponto não foi adicionado!</translation></message>
<message><source>添加控制点</source><translation>Adicionar ponto</translation></message>
<message><source>清空</source><translation>Limpar</translation></message>
<message><source>清除已保存的连接方式</source><translation>Esquecer o tipo de conexão</translation></message>
<message><source>温度</source><translation>Temperatura</translation></message>
<message><source>点云</source><translation>Nuvem de pontos</translation></message>
<message><source>点云话题</source><translation>Tópico da nuvem</translation></message>
<message><source>点大小</source><translation>Tamanho do ponto</translation></message>
<message><source>版本与更新</source><translation>Atualizações</translation></message>
<message><source>状态</source><translation>Estado</translation></message>
<message><source>球体</source><translation>Esfera</translation></message>
<message><source>生产日期</source><translation>Data de fabricação</translation></message>
<message><source>电压</source><translation>Tensão</translation></message>
<message><source>电池电量不足{0}%&#10;&lt;color=#{1}&gt;{{0}}&lt;/color&gt;秒后将自动保存并结束工程</source><translation>Bateria em {0}% ou menos&#10;Salvando e parando em &lt;color=#{1}&gt;{{0}}&lt;/color&gt; s</translation></message>
<message><source>电流</source><translation>Corrente</translation></message>
<message><source>电话支持</source><translation>Ligar para o suporte</translation></message>
<message><source>电量</source><translation>Bateria</translation></message>
<message><source>相册</source><translation>Álbum</translation></message>
<message><source>相机</source><translation>Câmera</translation></message>
<message><source>相机保存配置失败！</source><translation>Não foi possível aplicar as configurações de gravação de fotos.</translation></message>
<message><source>相机设置</source><translation>Configurações da câmera</translation></message>
<message><source>相机配置失败！</source><translation>Não foi possível aplicar as configurações da câmera.</translation></message>
<message><source>相机配置成功！</source><translation>Configurações da câmera aplicadas.</translation></message>
<message><source>真彩色</source><translation>Cor real</translation></message>
<message><source>硬件版本</source><translation>Versão do hardware</translation></message>
<message><source>确定</source><translation>OK</translation></message>
<message><source>禁用区域</source><translation>Proibida</translation></message>
<message><source>移动距离</source><translation>Distância percorrida</translation></message>
<message><source>移动速度过快</source><translation>Movimento rápido demais</translation></message>
<message><source>稍后</source><translation>Mais tarde</translation></message>
<message><source>空竹</source><translation>Diabolô</translation></message>
<message><source>端口</source><translation>Porta</translation></message>
<message><source>第一人称</source><translation>Primeira pessoa</translation></message>
<message><source>第三人称</source><translation>Terceira pessoa</translation></message>
<message><source>系统信息</source><translation>Informações do sistema</translation></message>
<message><source>系统版本</source><translation>Versão do sistema</translation></message>
<message><source>纬度：</source><translation>Latitude: </translation></message>
<message><source>经度：</source><translation>Longitude: </translation></message>
<message><source>结果未知，请稍候</source><translation>Ainda não se sabe. Aguarde</translation></message>
<message><source>续扫状态</source><translation>Retomada: </translation></message>
<message><source>网络异常</source><translation>Problema de rede</translation></message>
<message><source>网络测试</source><translation>Testar a rede</translation></message>
<message><source>联系我们</source><translation>Fale conosco</translation></message>
<message><source>自动停止失败</source><translation>A parada automática falhou</translation></message>
<message><source>自定义</source><translation>Personalizada</translation></message>
<message><source>自由视角</source><translation>Livre</translation></message>
<message><source>获取</source><translation>Buscar</translation></message>
<message><source>获取作业报告失败</source><translation>Não foi possível obter o relatório</translation></message>
<message><source>获取网关</source><translation>Obter gateway</translation></message>
<message><source>蓝牙</source><translation>Bluetooth</translation></message>
<message><source>视角</source><translation>Ponto de vista</translation></message>
<message><source>角度间隔</source><translation>Intervalo de ângulo</translation></message>
<message><source>解状态</source><translation>Solução</translation></message>
<message><source>设备&lt;color=#{0}&gt;未插入SD卡&lt;/color&gt;</source><translation>Scanner: &lt;color=#{0}&gt;sem cartão SD&lt;/color&gt;</translation></message>
<message><source>设备上没有项目，或未能读取项目列表</source><translation>O scanner não tem nenhum ou não enviou a lista</translation></message>
<message><source>设备健康</source><translation>Estado do scanner</translation></message>
<message><source>设备剩余空间&lt;color=#{0}&gt;{1}&lt;/color&gt;</source><translation>Livre no scanner: &lt;color=#{0}&gt;{1}&lt;/color&gt;</translation></message>
<message><source>设备剩余空间&lt;color=#{0}&gt;未知&lt;/color&gt;</source><translation>Livre no scanner: &lt;color=#{0}&gt;desconhecido&lt;/color&gt;</translation></message>
<message><source>设备存储空间不足</source><translation>Memória do scanner cheia</translation></message>
<message><source>设备存储空间不足，数据强制保存中</source><translation>Memória cheia. Salvando agora</translation></message>
<message><source>设备将重启，升级是否生效以其报告的版本为准</source><translation>O scanner reinicia. Se a atualização funcionou, saberá quando ele informar a versão.</translation></message>
<message><source>设备就绪</source><translation>Pronto</translation></message>
<message><source>设备就绪时才能修改这些设置</source><translation>Estas configurações só podem ser alteradas com o scanner pronto</translation></message>
<message><source>设备接口文档</source><translation>Documentação da API do scanner</translation></message>
<message><source>设备断连，请连接设备</source><translation>Sem conexão. Conecte o scanner</translation></message>
<message><source>设备旋转过快</source><translation>Giro rápido demais</translation></message>
<message><source>设备未插入TF卡</source><translation>O scanner está sem cartão TF</translation></message>
<message><source>设备标记</source><translation>Marcador do scanner</translation></message>
<message><source>设备版本：</source><translation>No scanner: </translation></message>
<message><source>设备版本：{0}，可能仍在安装 {1}</source><translation>No scanner: {0}, talvez ainda instalando {1}</translation></message>
<message><source>设备网络</source><translation>Dispositivo</translation></message>
<message><source>设备自检中</source><translation>Autoteste em andamento</translation></message>
<message><source>设备连接已断开</source><translation>Dispositivo desconectado</translation></message>
<message><source>设置文件无法读取，已恢复默认设置。原文件保存为 {0}。</source><translation>Não foi possível ler as definições, que foram repostas. O ficheiro antigo está guardado como {0}.</translation></message>
<message><source>语言</source><translation>Idioma</translation></message>
<message><source>请保持设备静止，直到开始采集</source><translation>Não mova o scanner até o escaneamento começar</translation></message>
<message><source>请先下载项目，再回放其点云。</source><translation>Baixe um projeto para reproduzir sua nuvem de pontos.</translation></message>
<message><source>请先连接扫描仪</source><translation>Conecte o scanner primeiro</translation></message>
<message><source>请勿使用VPN</source><translation>Desative a VPN.</translation></message>
<message><source>请勿关闭设备或取出SD卡</source><translation>Não desligue o scanner nem remova o cartão SD</translation></message>
<message><source>请勿关闭软件，下载完成后，连接设备会自动进行升级</source><translation>Mantenha o app aberto. Após o download, conecte o scanner e a atualização será oferecida.</translation></message>
<message><source>请在WIFI连接页面中选择合适的网络</source><translation>Escolha a rede correta nas configurações de Wi-Fi.</translation></message>
<message><source>请将设备平稳放置，朝向特征丰富的区域，初始化期间请勿移动或遮挡设备。</source><translation>Coloque-o em uma superfície firme, voltado para uma área com muitos detalhes. Não o mova nem o cubra durante a inicialização.</translation></message>
<message><source>请开启流量！</source><translation>Ative os dados móveis.</translation></message>
<message><source>请检查与扫描仪的连接，然后刷新。</source><translation>Verifique a conexão com o scanner e atualize.</translation></message>
<message><source>请输入服务器！</source><translation>Informe o servidor.</translation></message>
<message><source>请输入端口！</source><translation>Informe a porta.</translation></message>
<message><source>请选择要续扫的项目</source><translation>Escolha o projeto a continuar</translation></message>
<message><source>读写</source><translation>Leitura e gravação</translation></message>
<message><source>调试</source><translation>Depuração</translation></message>
<message><source>账号</source><translation>Usuário</translation></message>
<message><source>账号类型</source><translation>Tipo de conta</translation></message>
<message><source>距离间隔</source><translation>Intervalo de distância</translation></message>
<message><source>跟随手机</source><translation>Igual ao telefone</translation></message>
<message><source>跟随设备</source><translation>Padrão</translation></message>
<message><source>返回</source><translation>Voltar</translation></message>
<message><source>连接中</source><translation>Conectando</translation></message>
<message><source>连接成功</source><translation>Conectado</translation></message>
<message><source>连接方式</source><translation>Tipo de conexão</translation></message>
<message><source>选择挂载点</source><translation>Escolha um ponto de montagem</translation></message>
<message><source>选择项目</source><translation>Escolher projeto</translation></message>
<message><source>通过usb连接设备</source><translation>Conectar por USB</translation></message>
<message><source>通过wifi连接设备</source><translation>Conectar por Wi-Fi</translation></message>
<message><source>通过蓝牙连接设备</source><translation>Conectar por Bluetooth</translation></message>
<message><source>邮件支持</source><translation>Escrever ao suporte</translation></message>
<message><source>部分保存的数据无法读取</source><translation>Não foi possível ler alguns dados guardados</translation></message>
<message><source>配准失败</source><translation>Falha no registro</translation></message>
<message><source>配准失败提示</source><translation>Não foi possível alinhar o escaneamento ao projeto base. Parar o escaneamento?</translation></message>
<message><source>配准成功</source><translation>Registro concluído</translation></message>
<message><source>配准成功提示</source><translation>Alinhado ao projeto base. Continue escaneando.</translation></message>
<message><source>采集完成</source><translation>Concluído</translation></message>
<message><source>采集过程中请保持设备静止</source><translation>Não mova o scanner durante a medição</translation></message>
<message><source>采集进度</source><translation>Progresso</translation></message>
<message><source>里程计话题</source><translation>Tópico de odometria</translation></message>
<message><source>重启后生效</source><translation>Após reiniciar</translation></message>
<message><source>重命名</source><translation>Renomear</translation></message>
<message><source>重命名失败</source><translation>Não foi possível renomear o projeto</translation></message>
<message><source>问题反馈</source><translation>Comentários</translation></message>
<message><source>隐私政策</source><translation>Aviso de privacidade</translation></message>
<message><source>雷达型号</source><translation>Modelo do LiDAR</translation></message>
<message><source>非法区域，禁用RTK！</source><translation>Área restrita: RTK desativado.</translation></message>
<message><source>项目名称</source><translation>Nome do projeto</translation></message>
<message><source>项目大小</source><translation>Tamanho</translation></message>
<message><source>项目已保存到设备。</source><translation>O projeto foi salvo no scanner.</translation></message>
<message><source>预载版本：</source><translation>No telefone: </translation></message>
<message><source>高度</source><translation>Altura</translation></message>
</context>
</TS>
