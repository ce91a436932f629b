<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
<name>App</name>
<message><source>4G信号</source><translation>Сигнал 4G</translation></message>
<message><source>4G信号强度：{0}</source><translation>Уровень сигнала 4G: {0}</translation></message>
<message><source>4G模块异常</source><translation>Сбой модуля 4G</translation></message>
<message><source>CPU使用率</source><translation>Загрузка ЦП</translation></message>
<message><source>CPU温度</source><translation>Температура ЦП</translation></message>
<message><source>GPS PPS模式</source><translation>Режим GPS PPS</translation></message>
<message><source>Hms剩余空间</source><translation>Свободно</translation></message>
<message><source>Hms存储</source><translation>Память</translation></message>
<message><source>Hms异常</source><translation>Сбой</translation></message>
<message><source>Hms无数据</source><translation>Нет данных</translation></message>
<message><source>Hms正常</source><translation>Норма</translation></message>
<message><source>Hms电池</source><translation>Батарея</translation></message>
<message><source>Hms相机</source><translation>Камера</translation></message>
<message><source>Hms设备</source><translation>Сканер</translation></message>
<message><source>Hms雷达</source><translation>Лидар</translation></message>
<message><source>LiDARMsgError</source><translation>Лидар сообщает об ошибке, данные могут быть неполными. Проверьте, что он чист и ничем не закрыт.</translation></message>
<message><source>NTRIP账号</source><translation>Учётная запись NTRIP</translation></message>
<message><source>Project Name</source><translation>Имя проекта</translation></message>
<message><source>RTCM数据源</source><translation>Источник RTCM</translation></message>
<message><source>RTK</source><translation>RTK</translation></message>
<message><source>RTK教程</source><translation>Справка по RTK</translation></message>
<message><source>RTK数据请求中！</source><translation>Запрос поправок RTK…</translation></message>
<message><source>RTK状态</source><translation>Состояние RTK</translation></message>
<message><source>RTK设置</source><translation>Настройки RTK</translation></message>
<message><source>RTK账号禁用失败！</source><translation>Не удалось отключить учётную запись RTK.</translation></message>
<message><source>RTK账号禁用成功！</source><translation>Учётная запись RTK отключена.</translation></message>
<message><source>RTK账号配置失败！</source><translation>Не удалось настроить учётную запись RTK.</translation></message>
<message><source>RTK账号配置成功！</source><translation>Учётная запись RTK настроена.</translation></message>
<message><source>RecordStateError</source><translation>Сканирование невозможно. Проверьте SD-карту и свободное место</translation></message>
<message><source>RecordStateUnknow</source><translation>Сканер ещё не готов. Подождите</translation></message>
<message><source>RecorderStatusAnormal</source><translation>Сбой модуля записи</translation></message>
<message><source>RtkStatusChangeTip</source><translation>Статус RTK: </translation></message>
<message><source>TextConntionReminder</source><translation>Выберите способ подключения</translation></message>
<message><source>USB网络测试</source><translation>Проверка сети USB</translation></message>
<message><source>Wi-Fi 设置</source><translation>Настройки Wi-Fi</translation></message>
<message><source>privacy_policy.pdf</source><translation>privacy_policy-en.pdf</translation></message>
<message><source>tutorial.pdf</source><translation>tutorial-en.pdf</translation></message>
<message><source>上电次数</source><translation>Число запусков</translation></message>
<message><source>下载</source><translation>Скачать</translation></message>
<message><source>下载固件</source><translation>Загрузка прошивки</translation></message>
<message><source>下载失败</source><translation>Ошибка загрузки</translation></message>
<message><source>下载完成</source><translation>Загрузка завершена</translation></message>
<message><source>下载进度</source><translation>Ход загрузки</translation></message>
<message><source>不再提示此版本</source><translation>Не напоминать об этой версии</translation></message>
<message><source>不透明度</source><translation>Непрозрачность</translation></message>
<message><source>中国移动</source><translation>China Mobile</translation></message>
<message><source>从手机中删除？</source><translation>Удалить с телефона?</translation></message>
<message><source>从扫描仪下载的项目会显示在这里。</source><translation>Здесь появятся проекты, загруженные со сканера.</translation></message>
<message><source>从扫描仪中删除？</source><translation>Удалить со сканера?</translation></message>
<message><source>以下RTK账号的密码无法读取，请重新输入：</source><translation>Пароли этих учётных записей RTK не читаются. Введите их снова:</translation></message>
<message><source>以及另外 {0} 个</source><translation>и ещё {0}</translation></message>
<message><source>作业中，禁止此操作</source><translation>Недоступно во время работы сканера</translation></message>
<message><source>作业报告</source><translation>Отчёт</translation></message>
<message><source>作业时间</source><translation>Время</translation></message>
<message><source>作业距离</source><translation>Расстояние</translation></message>
<message><source>使用</source><translation>Выбрать</translation></message>
<message><source>使用教程</source><translation>Руководство</translation></message>
<message><source>保存完成</source><translation>Съёмка сохранена</translation></message>
<message><source>保存间隔</source><translation>Интервал сохранения</translation></message>
<message><source>修复部分已知bug</source><translation>Исправлены известные ошибки</translation></message>
<message><source>倾斜角度过大</source><translation>Слишком большой наклон</translation></message>
<message><source>停止扫描</source><translation>Остановить сканирование</translation></message>
<message><source>关于我们</source><translation>О компании</translation></message>
<message><source>关闭</source><translation>Закрыть</translation></message>
<message><source>内核版本</source><translation>Версия ядра</translation></message>
<message><source>内置</source><translation>Встроенная память</translation></message>
<message><source>内部版本</source><translation>Внутренняя сборка</translation></message>
<message><source>写</source><translation>Запись</translation></message>
<message><source>准备中</source><translation>Подготовка</translation></message>
<message><source>分辨率</source><translation>Разрешение</translation></message>
<message><source>初始化中，请保持设备静止</source><translation>Инициализация. Не двигайте сканер</translation></message>
<message><source>删除</source><translation>Удалить</translation></message>
<message><source>删除后无法恢复：</source><translation>Будет удалено безвозвратно:</translation></message>
<message><source>删除失败！</source><translation>Не удалось удалить!</translation></message>
<message><source>删除成功！</source><translation>Удалено!</translation></message>
<message><source>删除控制点</source><translation>Удалить опорную точку</translation></message>
<message><source>刷新</source><translation>Обновить</translation></message>
<message><source>刷新失败</source><translation>Не удалось обновить</translation></message>
<message><source>刷新失败！</source><translation>Не удалось обновить!</translation></message>
<message><source>剩余电量{0}%</source><translation>Заряд батареи: {0}%</translation></message>
<message><source>剩余电量不足</source><translation>Недостаточно заряда для сканирования</translation></message>
<message><source>剩余空间</source><translation>Свободно</translation></message>
<message><source>剩余空间不足</source><translation>Недостаточно места для сканирования</translation></message>
<message><source>剩余空间不足{0}G&#10;&lt;color=#{1}&gt;{{0}}&lt;/color&gt;秒后将自动保存并结束工程</source><translation>Свободно менее {0} ГБ&#10;Сохранение и остановка через &lt;color=#{1}&gt;{{0}}&lt;/color&gt; с</translation></message>
<message><source>千寻</source><translation>Qianxun</translation></message>
<message><source>升级失败</source><translation>Ошибка обновления</translation></message>
<message><source>升级成功</source><translation>Обновлено</translation></message>
<message><source>升级未生效</source><translation>Обновление не применилось</translation></message>
<message><source>升级过程中请勿关闭软件或更改网络连接状态</source><translation>Во время обновления не закрывайте приложение и не меняйте сеть.</translation></message>
<message><source>升级进度</source><translation>Ход установки</translation></message>
<message><source>单点解</source><translation>Автономное</translation></message>
<message><source>卫星数：</source><translation>Спутники: </translation></message>
<message><source>发送模拟GGA</source><translation>Отправлять тестовые GGA</translation></message>
<message><source>发送模拟RTCM</source><translation>Отправить тестовый RTCM</translation></message>
<message><source>取消</source><translation>Отмена</translation></message>
<message><source>右相机</source><translation>Прав. камера</translation></message>
<message><source>同步</source><translation>Применить</translation></message>
<message><source>同步过的账号会保存在这里</source><translation>Здесь хранятся применённые учётные записи</translation></message>
<message><source>名称只能包含英文字母、数字、汉字、空格和 _ - .</source><translation>Допустимы только латинские буквы, цифры, иероглифы, пробелы и _ - .</translation></message>
<message><source>启用RTK</source><translation>Использовать RTK</translation></message>
<message><source>启用续扫</source><translation>Продолжение сканирования</translation></message>
<message><source>回放</source><translation>Просмотр</translation></message>
<message><source>固件升级</source><translation>Обновление прошивки</translation></message>
<message><source>固件有新版本</source><translation>Новая прошивка сканера</translation></message>
<message><source>固件版本</source><translation>Версия прошивки</translation></message>
<message><source>固定解</source><translation>Фиксированное</translation></message>
<message><source>固定解比例</source><translation>Доля фикс. решений</translation></message>
<message><source>图像质量</source><translation>Качество снимков</translation></message>
<message><source>图片数量</source><translation>Снимки</translation></message>
<message><source>坐标框架</source><translation>Система координат</translation></message>
<message><source>基站连接状态：</source><translation>Базовая станция: </translation></message>
<message><source>处理中</source><translation>Обработка</translation></message>
<message><source>外置</source><translation>Карта памяти</translation></message>
<message><source>失败，该名称已被使用</source><translation>Ошибка: это имя уже используется</translation></message>
<message><source>如需使用RTK，请开启流量</source><translation>Для работы RTK включите мобильные данные.</translation></message>
<message><source>存储路径</source><translation>Место записи</translation></message>
<message><source>存在同名项目</source><translation>Проект с таким именем уже существует</translation></message>
<message><source>安装</source><translation>Установить</translation></message>
<message><source>完成</source><translation>Готово</translation></message>
<message><source>完成的扫描会显示在这里。</source><translation>Здесь появятся завершённые сканы.</translation></message>
<message><source>定时</source><translation>По времени</translation></message>
<message><source>定距</source><translation>По расстоянию</translation></message>
<message><source>实时查看并录制点云</source><translation>Запись и живой просмотр</translation></message>
<message><source>密码</source><translation>Пароль</translation></message>
<message><source>导出</source><translation>Экспорт</translation></message>
<message><source>将设备立于标志点上，然后添加控制点</source><translation>Установите сканер на марку и добавьте точку</translation></message>
<message><source>尚未连接设备</source><translation>Сканер не подключён</translation></message>
<message><source>左相机</source><translation>Лев. камера</translation></message>
<message><source>差分解</source><translation>DGNSS</translation></message>
<message><source>已保存到 {0}</source><translation>Сохранено в {0}</translation></message>
<message><source>已存账号</source><translation>Учётные записи</translation></message>
<message><source>已完成格式化，请重新插拔存储卡！</source><translation>Карта отформатирована. Извлеките её и вставьте снова</translation></message>
<message><source>已连接</source><translation>Подключено</translation></message>
<message><source>已选 {0} / {1}</source><translation>Выбрано {0} из {1}</translation></message>
<message><source>帮助</source><translation>Помощь</translation></message>
<message><source>应用</source><translation>Приложение</translation></message>
<message><source>应用有新版本</source><translation>Новая версия приложения</translation></message>
<message><source>建图发生漂移</source><translation>Обнаружен дрейф карты</translation></message>
<message><source>开始扫描</source><translation>Начать сканирование</translation></message>
<message><source>开始时间</source><translation>Время начала</translation></message>
<message><source>开机次数</source><translation>Число включений</translation></message>
<message><source>异常</source><translation>Сбой</translation></message>
<message><source>强度</source><translation>Интенсивность</translation></message>
<message><source>当前SD卡格式不兼容，请格式化后重试</source><translation>Формат SD-карты не поддерживается. Отформатируйте её и повторите</translation></message>
<message><source>当前版本：</source><translation>Текущая версия: </translation></message>
<message><source>录制中Recorder状态异常</source><translation>Модуль записи работает неправильно, данные могут быть потеряны. Рекомендуется остановить сканирование и начать заново.</translation></message>
<message><source>循环次数</source><translation>Циклы заряда</translation></message>
<message><source>性能</source><translation>Производительность</translation></message>
<message><source>总作业时长</source><translation>Общее время работы</translation></message>
<message><source>总作业距离</source><translation>Общее расстояние</translation></message>
<message><source>惯导模式</source><translation>Инерциальный режим</translation></message>
<message><source>手动输入模式</source><translation>Ручной ввод</translation></message>
<message><source>手机</source><translation>Телефон</translation></message>
<message><source>手机上名为“{0}”的副本可能来自扫描仪上另一个同名项目。下载会替换它。</source><translation>Копия «{0}» на телефоне может относиться к другому проекту сканера с тем же именем. Загрузка заменит её.</translation></message>
<message><source>手机网络</source><translation>Телефон</translation></message>
<message><source>打开三维视图</source><translation>Открыть 3D-вид</translation></message>
<message><source>打开扫描仪，然后加入它的 Wi-Fi 网络。</source><translation>Включите сканер и выберите его сеть Wi-Fi.</translation></message>
<message><source>扫描</source><translation>Сканирование</translation></message>
<message><source>扫描仪</source><translation>Сканер</translation></message>
<message><source>扫描仪上另有 {0} 个项目无法读取，未列出</source><translation>Ещё проекты на сканере не удалось прочитать, и они не показаны: {0}</translation></message>
<message><source>扫描仪固件</source><translation>Прошивка сканера</translation></message>
<message><source>扫描仪地址</source><translation>Адрес сканера</translation></message>
<message><source>扫描仪拒绝删除 {0} 个项目</source><translation>Сканер отказался удалить проекты ({0})</translation></message>
<message><source>扫描仪拒绝删除 {0} 个项目：{1}</source><translation>Сканер отказался удалить проекты ({0}): {1}</translation></message>
<message><source>扫描仪拒绝格式化：{0}</source><translation>Сканер отказался форматировать карту: {0}</translation></message>
<message><source>扫描仪拒绝重命名此项目</source><translation>Сканер отказался переименовать этот проект</translation></message>
<message><source>扫描仪拒绝重命名：{0}</source><translation>Сканер отказался переименовать проект: {0}</translation></message>
<message><source>扫描仪没有回答，不知 {0} 个项目是否已删除</source><translation>Сканер не ответил по проектам ({0}): неизвестно, удалены ли они</translation></message>
<message><source>扫描仪没有回答，不知存储卡是否已格式化</source><translation>Сканер не ответил: неизвестно, отформатирована ли карта</translation></message>
<message><source>扫描仪没有回答，不知是否已重命名</source><translation>Сканер не ответил: неизвестно, переименован ли проект</translation></message>
<message><source>扫描仪未能自动保存并结束工程，请手动停止扫描。</source><translation>Сканер не смог сам сохранить и остановить сканирование. Остановите его вручную.</translation></message>
<message><source>扫描警告</source><translation>Предупреждение</translation></message>
<message><source>拍照</source><translation>Сделать снимок</translation></message>
<message><source>拍照中，请保持设备稳定</source><translation>Съёмка. Держите сканер неподвижно</translation></message>
<message><source>拍照失败！</source><translation>Не удалось сделать снимок.</translation></message>
<message><source>拍照成功！</source><translation>Снимок сделан.</translation></message>
<message><source>拍照模式</source><translation>Режим съёмки</translation></message>
<message><source>拍照模式设置失败！</source><translation>Не удалось задать режим съёмки.</translation></message>
<message><source>持续时间</source><translation>Длительность</translation></message>
<message><source>挂载点</source><translation>Точка подключения</translation></message>
<message><source>控制点</source><translation>Опорные точки</translation></message>
<message><source>控制点PT{0}被删除后将无法重新找回，请谨慎操作</source><translation>Опорную точку PT{0} нельзя будет восстановить после удаления.</translation></message>
<message><source>控制点名称</source><translation>Имя точки</translation></message>
<message><source>控制点名称已使用</source><translation>Это имя опорной точки уже занято</translation></message>
<message><source>控制点采集</source><translation>Измерение опорной точки</translation></message>
<message><source>插好 USB 线，然后在手机上开启 USB 网络共享。</source><translation>Подключите кабель и включите на телефоне USB-модем.</translation></message>
<message><source>操作提示</source><translation>Подсказки при работе</translation></message>
<message><source>收集中</source><translation>Сбор данных</translation></message>
<message><source>放置设备</source><translation>Установите сканер</translation></message>
<message><source>故障详情</source><translation>Подробнее</translation></message>
<message><source>数据下载</source><translation>Загрузка проекта</translation></message>
<message><source>数据下载过程中请勿关闭软件</source><translation>Не закрывайте приложение во время загрузки</translation></message>
<message><source>数据保存中</source><translation>Сохранение</translation></message>
<message><source>数据采集中</source><translation>Идёт сканирование</translation></message>
<message><source>文件为空或已损坏，请重新下载。</source><translation>Файл пуст или повреждён. Загрузите его заново.</translation></message>
<message><source>文件缺失</source><translation>Файла нет. Сначала загрузите проект</translation></message>
<message><source>断点续扫</source><translation>Продолжение съёмки</translation></message>
<message><source>新建项目</source><translation>Новый проект</translation></message>
<message><source>旋转角度</source><translation>Угол поворота</translation></message>
<message><source>无</source><translation>Нет</translation></message>
<message><source>无4G信号</source><translation>Нет сигнала 4G</translation></message>
<message><source>无4G网络连接</source><translation>Нет подключения к сети 4G</translation></message>
<message><source>无SIM卡</source><translation>Нет SIM-карты</translation></message>
<message><source>无法打开文档</source><translation>Не удалось открыть документ</translation></message>
<message><source>无法显示三维视图</source><translation>Невозможно показать 3D-вид</translation></message>
<message><source>无法显示此点云</source><translation>Не удалось показать облако точек</translation></message>
<message><source>无法读取项目列表</source><translation>Не удалось получить список проектов</translation></message>
<message><source>无解</source><translation>Нет решения</translation></message>
<message><source>时间间隔</source><translation>Интервал времени</translation></message>
<message><source>是否发送邮箱到 {0} 以联系我们？</source><translation>Написать нам на {0}?</translation></message>
<message><source>是否安装固件？</source><translation>Установить прошивку?</translation></message>
<message><source>是否拨打{0}以联系我们？</source><translation>Позвонить нам по номеру {0}?</translation></message>
<message><source>显示</source><translation>Вид</translation></message>
<message><source>显示设置</source><translation>Настройки вида</translation></message>
<message><source>暂无可选项目</source><translation>Нет доступных проектов</translation></message>
<message><source>暂无已存账号</source><translation>Нет сохранённых записей</translation></message>
<message><source>暂无挂载点</source><translation>Нет точек подключения</translation></message>
<message><source>暂无控制点</source><translation>Опорных точек пока нет</translation></message>
<message><source>暂无此故障的说明</source><translation>Описание этого сбоя недоступно.</translation></message>
<message><source>暂无项目</source><translation>Проектов пока нет</translation></message>
<message><source>更新</source><translation>Обновить</translation></message>
<message><source>替换</source><translation>Заменить</translation></message>
<message><source>替换手机上的副本？</source><translation>Заменить копию на телефоне?</translation></message>
<message><source>最大点数</source><translation>Максимум точек</translation></message>
<message><source>最新在前</source><translation>Сначала новые</translation></message>
<message><source>最新版本：</source><translation>Последняя версия: </translation></message>
<message><source>最早在前</source><translation>Сначала старые</translation></message>
<message><source>有可用更新</source><translation>Доступно обновление</translation></message>
<message><source>服务器</source><translation>Сервер</translation></message>
<message><source>未插入SD卡</source><translation>Нет SD-карты</translation></message>
<message><source>未插入TF卡</source><translation>Нет TF-карты</translation></message>
<message><source>未收到设备状态</source><translation>Нет данных от сканера</translation></message>
<message><source>未知</source><translation>Неизвестно</translation></message>
<message><source>未设置</source><translation>Не задана</translation></message>
<message><source>未连接</source><translation>Не подключено</translation></message>
<message><source>本地剩余空间&lt;color=#{0}&gt;{1}&lt;/color&gt;</source><translation>· На телефоне: &lt;color=#{0}&gt;{1}&lt;/color&gt;</translation></message>
<message><source>权限</source><translation>Доступ</translation></message>
<message><source>查找设备</source><translation>Найти устройство</translation></message>
<message><source>查看和管理项目</source><translation>Просмотр проектов</translation></message>
<message><source>格式化失败，请手动格式化为NTFS格式！</source><translation>Ошибка форматирования. Отформатируйте карту в NTFS на компьютере</translation></message>
<message><source>格式化存储卡</source><translation>Форматировать карту</translation></message>
<message><source>格式化存储卡？</source><translation>Форматировать SD-карту?</translation></message>
<message><source>格式化将清除卡内所有数据！请谨慎选择！</source><translation>Форматирование удалит с карты все данные. Отменить это нельзя.</translation></message>
<message><source>检测到回环</source><translation>Петля замкнута</translation></message>
<message><source>检测到本地已预载固件 {0}&#13;&#10;设备当前固件 {1}</source><translation>На телефон загружена прошивка {0}.&#13;&#10;На сканере установлена {1}.</translation></message>
<message><source>椭球高：</source><translation>Эллипс. высота: </translation></message>
<message><source>模拟器模式</source><translation>Режим симуляции</translation></message>
<message><source>正在保存项目</source><translation>Сохранение проекта</translation></message>
<message><source>正在初始化</source><translation>Инициализация</translation></message>
<message><source>正在安装，请稍候</source><translation>Установка. Подождите</translation></message>
<message><source>正在格式化中...&#13;&#10;请勿进行操作</source><translation>Форматирование…&#10;Не выполняйте никаких действий</translation></message>
<message><source>正在识别扫描仪…</source><translation>Определение сканера…</translation></message>
<message><source>此模块没有更多数据</source><translation>У этого модуля нет показаний</translation></message>
<message><source>此点云不完整：文件只有 {0} 个点，应有 {1} 个</source><translation>Облако неполное: в файле {0} из {1} точек</translation></message>
<message><source>此设备不支持 OpenGL ES 3.1。扫描不受影响。</source><translation>Это устройство не поддерживает OpenGL ES 3.1. На сканирование это не влияет.</translation></message>
<message><source>每次开始扫描时也会发送给设备</source><translation>Также передаётся сканеру в начале каждого сканирования</translation></message>
<message><source>测试点云</source><translation>Тестовое облако</translation></message>
<message><source>浮点解</source><translation>Плавающее</translation></message>
<message><source>添加失败！</source><translation>Точка не добавлена!</translation></message>
<message><source>添加控制点</source><translation>Добавить точку</translation></message>
<message><source>清空</source><translation>Очистить</translation></message>
<message><source>清除已保存的连接方式</source><translation>Сбросить способ связи</translation></message>
<message><source>温度</source><translation>Температура</translation></message>
<message><source>点云</source><translation>Облако точек</translation></message>
<message><source>点云话题</source><translation>Топик облака</translation></message>
<message><source>点大小</source><translation>Размер точек</translation></message>
<message><source>版本与更新</source><translation>Обновления</translation></message>
<message><source>状态</source><translation>Состояние</translation></message>
<message><source>球体</source><translation>Шар</translation></message>
<message><source>生产日期</source><translation>Дата выпуска</translation></message>
<message><source>电压</source><translation>Напряжение</translation></message>
<message><source>电池电量不足{0}%&#10;&lt;color=#{1}&gt;{{0}}&lt;/color&gt;秒后将自动保存并结束工程</source><translation>Заряд упал до {0}%&#10;Сохранение и остановка через &lt;color=#{1}&gt;{{0}}&lt;/color&gt; с</translation></message>
<message><source>电流</source><translation>Ток</translation></message>
<message><source>电话支持</source><translation>Позвонить в поддержку</translation></message>
<message><source>电量</source><translation>Заряд</translation></message>
<message><source>相册</source><translation>Альбом</translation></message>
<message><source>相机</source><translation>Камера</translation></message>
<message><source>相机保存配置失败！</source><translation>Не удалось применить настройки сохранения снимков.</translation></message>
<message><source>相机设置</source><translation>Настройки камеры</translation></message>
<message><source>相机配置失败！</source><translation>Не удалось применить настройки камеры.</translation></message>
<message><source>相机配置成功！</source><translation>Настройки камеры применены.</translation></message>
<message><source>真彩色</source><translation>Цвет</translation></message>
<message><source>硬件版本</source><translation>Аппаратная версия</translation></message>
<message><source>确定</source><translation>ОК</translation></message>
<message><source>禁用区域</source><translation>Запрещён</translation></message>
<message><source>移动距离</source><translation>Смещение</translation></message>
<message><source>移动速度过快</source><translation>Слишком быстрое движение</translation></message>
<message><source>稍后</source><translation>Позже</translation></message>
<message><source>空竹</source><translation>Диаболо</translation></message>
<message><source>端口</source><translation>Порт</translation></message>
<message><source>第一人称</source><translation>От 1-го лица</translation></message>
<message><source>第三人称</source><translation>От 3-го лица</translation></message>
<message><source>系统信息</source><translation>Сведения о системе</translation></message>
<message><source>系统版本</source><translation>Версия системы</translation></message>
<message><source>纬度：</source><translation>Широта: </translation></message>
<message><source>经度：</source><translation>Долгота: </translation></message>
<message><source>结果未知，请稍候</source><translation>Пока неизвестно. Подождите</translation></message>
<message><source>续扫状态</source><translation>Продолжение: </translation></message>
<message><source>网络异常</source><translation>Проблема с сетью</translation></message>
<message><source>网络测试</source><translation>Проверка сети</translation></message>
<message><source>联系我们</source><translation>Связаться с нами</translation></message>
<message><source>自动停止失败</source><translation>Автоостановка не удалась</translation></message>
<message><source>自定义</source><translation>Другая</translation></message>
<message><source>自由视角</source><translation>Свободная</translation></message>
<message><source>获取</source><translation>Найти</translation></message>
<message><source>获取作业报告失败</source><translation>Не удалось получить отчёт</translation></message>
<message><source>获取网关</source><translation>Получить шлюз</translation></message>
<message><source>蓝牙</source><translation>Bluetooth</translation></message>
<message><source>视角</source><translation>Точка обзора</translation></message>
<message><source>角度间隔</source><translation>Шаг по углу</translation></message>
<message><source>解状态</source><translation>Тип решения</translation></message>
<message><source>设备&lt;color=#{0}&gt;未插入SD卡&lt;/color&gt;</source><translation>Сканер: &lt;color=#{0}&gt;нет SD-карты&lt;/color&gt;</translation></message>
<message><source>设备上没有项目，或未能读取项目列表</source><translation>На сканере нет проектов, или список не получен</translation></message>
<message><source>设备健康</source><translation>Состояние сканера</translation></message>
<message><source>设备剩余空间&lt;color=#{0}&gt;{1}&lt;/color&gt;</source><translation>Свободно на сканере: &lt;color=#{0}&gt;{1}&lt;/color&gt;</translation></message>
<message><source>设备剩余空间&lt;color=#{0}&gt;未知&lt;/color&gt;</source><translation>Свободно на сканере: &lt;color=#{0}&gt;неизвестно&lt;/color&gt;</translation></message>
<message><source>设备存储空间不足</source><translation>Память сканера заполнена</translation></message>
<message><source>设备存储空间不足，数据强制保存中</source><translation>Память заполнена. Идёт сохранение</translation></message>
<message><source>设备将重启，升级是否生效以其报告的版本为准</source><translation>Сканер перезапускается. Удалось ли обновление, станет ясно, когда он сообщит свою версию.</translation></message>
<message><source>设备就绪</source><translation>Готов к работе</translation></message>
<message><source>设备就绪时才能修改这些设置</source><translation>Эти настройки можно менять, только когда сканер готов</translation></message>
<message><source>设备接口文档</source><translation>Описание API сканера</translation></message>
<message><source>设备断连，请连接设备</source><translation>Нет связи. Подключите сканер</translation></message>
<message><source>设备旋转过快</source><translation>Слишком быстрый поворот</translation></message>
<message><source>设备未插入TF卡</source><translation>В сканере нет TF-карты</translation></message>
<message><source>设备标记</source><translation>Маркер сканера</translation></message>
<message><source>设备版本：</source><translation>На сканере: </translation></message>
<message><source>设备版本：{0}，可能仍在安装 {1}</source><translation>На сканере: {0}, возможно, ещё идёт установка {1}</translation></message>
<message><source>设备网络</source><translation>Устройство</translation></message>
<message><source>设备自检中</source><translation>Самопроверка</translation></message>
<message><source>设备连接已断开</source><translation>Связь со сканером потеряна</translation></message>
<message><source>设置文件无法读取，已恢复默认设置。原文件保存为 {0}。</source><translation>Не удалось прочитать настройки, они сброшены. Старый файл сохранён как {0}.</translation></message>
<message><source>语言</source><translation>Язык</translation></message>
<message><source>请保持设备静止，直到开始采集</source><translation>Не двигайте сканер до начала сканирования</translation></message>
<message><source>请先下载项目，再回放其点云。</source><translation>Загрузите проект, чтобы посмотреть его облако точек.</translation></message>
<message><source>请先连接扫描仪</source><translation>Сначала подключите сканер</translation></message>
<message><source>请勿使用VPN</source><translation>Отключите VPN.</translation></message>
<message><source>请勿关闭设备或取出SD卡</source><translation>Не выключайте сканер и не извлекайте SD-карту</translation></message>
<message><source>请勿关闭软件，下载完成后，连接设备会自动进行升级</source><translation>Не закрывайте приложение. После загрузки подключите сканер, и будет предложено обновление.</translation></message>
<message><source>请在WIFI连接页面中选择合适的网络</source><translation>Выберите нужную сеть в настройках Wi-Fi.</translation></message>
<message><source>请将设备平稳放置，朝向特征丰富的区域，初始化期间请勿移动或遮挡设备。</source><translation>Поставьте его на устойчивую поверхность и направьте на участок с множеством деталей. Не двигайте и не загораживайте его во время инициализации.</translation></message>
<message><source>请开启流量！</source><translation>Включите мобильные данные.</translation></message>
<message><source>请检查与扫描仪的连接，然后刷新。</source><translation>Проверьте подключение к сканеру и обновите список.</translation></message>
<message><source>请输入服务器！</source><translation>Введите адрес сервера.</translation></message>
<message><source>请输入端口！</source><translation>Введите порт.</translation></message>
<message><source>请选择要续扫的项目</source><translation>Выберите проект для продолжения</translation></message>
<message><source>读写</source><translation>Чтение и запись</translation></message>
<message><source>调试</source><translation>Отладка</translation></message>
<message><source>账号</source><translation>Логин</translation></message>
<message><source>账号类型</source><translation>Тип учётной записи</translation></message>
<message><source>距离间隔</source><translation>Шаг по расстоянию</translation></message>
<message><source>跟随手机</source><translation>Как в телефоне</translation></message>
<message><source>跟随设备</source><translation>Авто</translation></message>
<message><source>返回</source><translation>Назад</translation></message>
<message><source>连接中</source><translation>Подключение</translation></message>
<message><source>连接成功</source><translation>Подключено</translation></message>
<message><source>连接方式</source><translation>Способ связи</translation></message>
<message><source>选择挂载点</source><translation>Выберите точку подключения</translation></message>
<message><source>选择项目</source><translation>Выберите проект</translation></message>
<message><source>通过usb连接设备</source><translation>Подключитесь по USB</translation></message>
<message><source>通过wifi连接设备</source><translation>Подключитесь по Wi-Fi</translation></message>
<message><source>通过蓝牙连接设备</source><translation>Подключитесь по Bluetooth</translation></message>
<message><source>邮件支持</source><translation>Написать в поддержку</translation></message>
<message><source>部分保存的数据无法读取</source><translation>Часть сохранённых данных не читается</translation></message>
<message><source>配准失败</source><translation>Ошибка сшивки</translation></message>
<message><source>配准失败提示</source><translation>Не удалось совместить съёмку с базовым проектом. Остановить сканирование?</translation></message>
<message><source>配准成功</source><translation>Сшивка выполнена</translation></message>
<message><source>配准成功提示</source><translation>Съёмка совмещена с базовым проектом. Продолжайте сканирование.</translation></message>
<message><source>采集完成</source><translation>Готово</translation></message>
<message><source>采集过程中请保持设备静止</source><translation>Не двигайте сканер во время измерения</translation></message>
<message><source>采集进度</source><translation>Ход измерения</translation></message>
<message><source>里程计话题</source><translation>Топик одометрии</translation></message>
<message><source>重启后生效</source><translation>После перезапуска</translation></message>
<message><source>重命名</source><translation>Переименовать</translation></message>
<message><source>重命名失败</source><translation>Не удалось переименовать проект</translation></message>
<message><source>问题反馈</source><translation>Обратная связь</translation></message>
<message><source>隐私政策</source><translation>Политика конфиденциальности</translation></message>
<message><source>雷达型号</source><translation>Модель лидара</translation></message>
<message><source>非法区域，禁用RTK！</source><translation>Запретная зона: RTK отключён.</translation></message>
<message><source>项目名称</source><translation>Название проекта</translation></message>
<message><source>项目大小</source><translation>Размер проекта</translation></message>
<message><source>项目已保存到设备。</source><translation>Проект сохранён в памяти сканера.</translation></message>
<message><source>预载版本：</source><translation>На телефоне: </translation></message>
<message><source>高度</source><translation>Высота</translation></message>
</context>
</TS>
