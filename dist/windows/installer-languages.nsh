; The installer's languages and its own texts in each of them. English comes first: it is the
; language where the system's is none of these. In UninstallWhat "&&" stands for one "&" (a
; single one would mark a mnemonic).
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "French"
!insertmacro MUI_LANGUAGE "Spanish"
!insertmacro MUI_LANGUAGE "Italian"
!insertmacro MUI_LANGUAGE "Portuguese"
!insertmacro MUI_LANGUAGE "PortugueseBR"
!insertmacro MUI_LANGUAGE "Dutch"
!insertmacro MUI_LANGUAGE "Swedish"
!insertmacro MUI_LANGUAGE "Polish"
!insertmacro MUI_LANGUAGE "Czech"
!insertmacro MUI_LANGUAGE "Russian"
!insertmacro MUI_LANGUAGE "Ukrainian"
!insertmacro MUI_LANGUAGE "Turkish"
!insertmacro MUI_LANGUAGE "Japanese"
!insertmacro MUI_LANGUAGE "Korean"
!insertmacro MUI_LANGUAGE "SimpChinese"
!insertmacro MUI_LANGUAGE "TradChinese"

; English
LangString UninstallWhat ${LANG_ENGLISH} "This removes Ambrel Unit Converter from your computer: its programs, its Start-menu shortcut and its entry in Apps && features. Your settings file (UnitConverter.INI in your AppData folder) is kept, so a later installation finds your settings, categories and units again."
LangString ProgramRunning ${LANG_ENGLISH} "Ambrel Unit Converter ($0) is running from $INSTDIR. Close it, then choose Retry."
LangString RemovingEarlier ${LANG_ENGLISH} "Removing the earlier installation in $0"
LangString EarlierNotRemoved ${LANG_ENGLISH} "The earlier installation in $0 could not be removed. Close Ambrel Unit Converter and run Setup again."
LangString NotRemoved ${LANG_ENGLISH} "Could not remove:"
LangString FilesLeft ${LANG_ENGLISH} "Some files in $INSTDIR could not be removed (they are listed in the details). Close Ambrel Unit Converter and uninstall again."

; German
LangString UninstallWhat ${LANG_GERMAN} "Damit wird Ambrel Unit Converter von Ihrem Computer entfernt: die Programme, die Verknüpfung im Startmenü und der Eintrag unter Apps && Features. Ihre Einstellungsdatei (UnitConverter.INI in Ihrem AppData-Ordner) bleibt erhalten, sodass eine spätere Installation Ihre Einstellungen, Kategorien und Einheiten wiederfindet."
LangString ProgramRunning ${LANG_GERMAN} "Ambrel Unit Converter ($0) läuft aus $INSTDIR. Schließen Sie das Programm und wählen Sie dann Wiederholen."
LangString RemovingEarlier ${LANG_GERMAN} "Die frühere Installation in $0 wird entfernt"
LangString EarlierNotRemoved ${LANG_GERMAN} "Die frühere Installation in $0 konnte nicht entfernt werden. Schließen Sie Ambrel Unit Converter und starten Sie Setup erneut."
LangString NotRemoved ${LANG_GERMAN} "Nicht entfernt:"
LangString FilesLeft ${LANG_GERMAN} "Einige Dateien in $INSTDIR konnten nicht entfernt werden (sie stehen in den Details). Schließen Sie Ambrel Unit Converter und deinstallieren Sie erneut."

; French
LangString UninstallWhat ${LANG_FRENCH} "Ceci supprime Ambrel Unit Converter de votre ordinateur : ses programmes, son raccourci du menu Démarrer et son entrée dans Applications et fonctionnalités. Votre fichier de paramètres (UnitConverter.INI dans votre dossier AppData) est conservé : une installation ultérieure retrouvera vos paramètres, catégories et unités."
LangString ProgramRunning ${LANG_FRENCH} "Ambrel Unit Converter ($0) est en cours d'exécution depuis $INSTDIR. Fermez-le, puis choisissez Réessayer."
LangString RemovingEarlier ${LANG_FRENCH} "Suppression de l'installation précédente dans $0"
LangString EarlierNotRemoved ${LANG_FRENCH} "L'installation précédente dans $0 n'a pas pu être supprimée. Fermez Ambrel Unit Converter et relancez l'installation."
LangString NotRemoved ${LANG_FRENCH} "Impossible de supprimer :"
LangString FilesLeft ${LANG_FRENCH} "Certains fichiers de $INSTDIR n'ont pas pu être supprimés (voir les détails). Fermez Ambrel Unit Converter et relancez la désinstallation."

; Spanish
LangString UninstallWhat ${LANG_SPANISH} "Esto quita Ambrel Unit Converter de su equipo: sus programas, su acceso directo del menú Inicio y su entrada en Aplicaciones y características. Su archivo de configuración (UnitConverter.INI en su carpeta AppData) se conserva, de modo que una instalación posterior vuelve a encontrar su configuración, categorías y unidades."
LangString ProgramRunning ${LANG_SPANISH} "Ambrel Unit Converter ($0) se está ejecutando desde $INSTDIR. Ciérrelo y elija Reintentar."
LangString RemovingEarlier ${LANG_SPANISH} "Quitando la instalación anterior en $0"
LangString EarlierNotRemoved ${LANG_SPANISH} "No se pudo quitar la instalación anterior en $0. Cierre Ambrel Unit Converter y vuelva a ejecutar el programa de instalación."
LangString NotRemoved ${LANG_SPANISH} "No se pudo quitar:"
LangString FilesLeft ${LANG_SPANISH} "No se pudieron quitar algunos archivos de $INSTDIR (aparecen en los detalles). Cierre Ambrel Unit Converter y vuelva a desinstalar."

; Italian
LangString UninstallWhat ${LANG_ITALIAN} "Questa operazione rimuove Ambrel Unit Converter dal computer: i programmi, il collegamento nel menu Start e la voce in App e funzionalità. Il file delle impostazioni (UnitConverter.INI nella cartella AppData) viene conservato, così un'installazione successiva ritrova impostazioni, categorie e unità."
LangString ProgramRunning ${LANG_ITALIAN} "Ambrel Unit Converter ($0) è in esecuzione da $INSTDIR. Chiudilo, poi scegli Riprova."
LangString RemovingEarlier ${LANG_ITALIAN} "Rimozione dell'installazione precedente in $0"
LangString EarlierNotRemoved ${LANG_ITALIAN} "Non è stato possibile rimuovere l'installazione precedente in $0. Chiudi Ambrel Unit Converter ed esegui di nuovo l'installazione."
LangString NotRemoved ${LANG_ITALIAN} "Impossibile rimuovere:"
LangString FilesLeft ${LANG_ITALIAN} "Alcuni file in $INSTDIR non sono stati rimossi (sono elencati nei dettagli). Chiudi Ambrel Unit Converter e disinstalla di nuovo."

; Portuguese
LangString UninstallWhat ${LANG_PORTUGUESE} "Isto remove o Ambrel Unit Converter do computador: os programas, o atalho no menu Iniciar e a entrada em Aplicações e funcionalidades. O ficheiro de definições (UnitConverter.INI na pasta AppData) é mantido, para que uma instalação posterior volte a encontrar as definições, categorias e unidades."
LangString ProgramRunning ${LANG_PORTUGUESE} "O Ambrel Unit Converter ($0) está em execução a partir de $INSTDIR. Feche-o e escolha Repetir."
LangString RemovingEarlier ${LANG_PORTUGUESE} "A remover a instalação anterior em $0"
LangString EarlierNotRemoved ${LANG_PORTUGUESE} "Não foi possível remover a instalação anterior em $0. Feche o Ambrel Unit Converter e execute a instalação novamente."
LangString NotRemoved ${LANG_PORTUGUESE} "Não foi possível remover:"
LangString FilesLeft ${LANG_PORTUGUESE} "Não foi possível remover alguns ficheiros de $INSTDIR (estão listados nos detalhes). Feche o Ambrel Unit Converter e desinstale novamente."

; PortugueseBR
LangString UninstallWhat ${LANG_PORTUGUESEBR} "Isto remove o Ambrel Unit Converter do computador: os programas, o atalho no menu Iniciar e a entrada em Aplicativos e recursos. O arquivo de configurações (UnitConverter.INI na pasta AppData) é mantido, para que uma instalação posterior encontre de novo as configurações, categorias e unidades."
LangString ProgramRunning ${LANG_PORTUGUESEBR} "O Ambrel Unit Converter ($0) está em execução a partir de $INSTDIR. Feche-o e escolha Repetir."
LangString RemovingEarlier ${LANG_PORTUGUESEBR} "Removendo a instalação anterior em $0"
LangString EarlierNotRemoved ${LANG_PORTUGUESEBR} "Não foi possível remover a instalação anterior em $0. Feche o Ambrel Unit Converter e execute a instalação novamente."
LangString NotRemoved ${LANG_PORTUGUESEBR} "Não foi possível remover:"
LangString FilesLeft ${LANG_PORTUGUESEBR} "Não foi possível remover alguns arquivos de $INSTDIR (eles estão listados nos detalhes). Feche o Ambrel Unit Converter e desinstale novamente."

; Dutch
LangString UninstallWhat ${LANG_DUTCH} "Hiermee wordt Ambrel Unit Converter van uw computer verwijderd: de programma's, de snelkoppeling in het menu Start en de vermelding bij Apps en onderdelen. Uw instellingenbestand (UnitConverter.INI in uw AppData-map) blijft bewaard, zodat een latere installatie uw instellingen, categorieën en eenheden terugvindt."
LangString ProgramRunning ${LANG_DUTCH} "Ambrel Unit Converter ($0) wordt uitgevoerd vanuit $INSTDIR. Sluit het programma en kies daarna Opnieuw."
LangString RemovingEarlier ${LANG_DUTCH} "De eerdere installatie in $0 wordt verwijderd"
LangString EarlierNotRemoved ${LANG_DUTCH} "De eerdere installatie in $0 kon niet worden verwijderd. Sluit Ambrel Unit Converter en start Setup opnieuw."
LangString NotRemoved ${LANG_DUTCH} "Niet verwijderd:"
LangString FilesLeft ${LANG_DUTCH} "Sommige bestanden in $INSTDIR konden niet worden verwijderd (ze staan in de details). Sluit Ambrel Unit Converter en verwijder het programma opnieuw."

; Swedish
LangString UninstallWhat ${LANG_SWEDISH} "Detta tar bort Ambrel Unit Converter från datorn: programmen, genvägen på Start-menyn och posten under Appar och funktioner. Inställningsfilen (UnitConverter.INI i din AppData-mapp) behålls, så att en senare installation hittar dina inställningar, kategorier och enheter igen."
LangString ProgramRunning ${LANG_SWEDISH} "Ambrel Unit Converter ($0) körs från $INSTDIR. Stäng programmet och välj sedan Försök igen."
LangString RemovingEarlier ${LANG_SWEDISH} "Tar bort den tidigare installationen i $0"
LangString EarlierNotRemoved ${LANG_SWEDISH} "Den tidigare installationen i $0 kunde inte tas bort. Stäng Ambrel Unit Converter och kör installationsprogrammet igen."
LangString NotRemoved ${LANG_SWEDISH} "Kunde inte ta bort:"
LangString FilesLeft ${LANG_SWEDISH} "Vissa filer i $INSTDIR kunde inte tas bort (de visas i detaljerna). Stäng Ambrel Unit Converter och avinstallera igen."

; Polish
LangString UninstallWhat ${LANG_POLISH} "Spowoduje to usunięcie programu Ambrel Unit Converter z komputera: jego programów, skrótu w menu Start i wpisu w Aplikacje i funkcje. Plik ustawień (UnitConverter.INI w folderze AppData) zostaje zachowany, więc późniejsza instalacja odnajdzie ustawienia, kategorie i jednostki."
LangString ProgramRunning ${LANG_POLISH} "Ambrel Unit Converter ($0) jest uruchomiony z $INSTDIR. Zamknij go, a następnie wybierz Ponów."
LangString RemovingEarlier ${LANG_POLISH} "Usuwanie wcześniejszej instalacji w $0"
LangString EarlierNotRemoved ${LANG_POLISH} "Nie można usunąć wcześniejszej instalacji w $0. Zamknij Ambrel Unit Converter i uruchom instalator ponownie."
LangString NotRemoved ${LANG_POLISH} "Nie można usunąć:"
LangString FilesLeft ${LANG_POLISH} "Nie można usunąć niektórych plików w $INSTDIR (są wymienione w szczegółach). Zamknij Ambrel Unit Converter i odinstaluj ponownie."

; Czech
LangString UninstallWhat ${LANG_CZECH} "Tím odeberete Ambrel Unit Converter z počítače: jeho programy, zástupce v nabídce Start a položku v Aplikace a funkce. Soubor nastavení (UnitConverter.INI ve složce AppData) zůstane zachován, takže pozdější instalace znovu najde vaše nastavení, kategorie a jednotky."
LangString ProgramRunning ${LANG_CZECH} "Ambrel Unit Converter ($0) běží ze složky $INSTDIR. Zavřete jej a zvolte Opakovat."
LangString RemovingEarlier ${LANG_CZECH} "Odebírá se dřívější instalace v $0"
LangString EarlierNotRemoved ${LANG_CZECH} "Dřívější instalaci v $0 nelze odebrat. Zavřete Ambrel Unit Converter a spusťte instalaci znovu."
LangString NotRemoved ${LANG_CZECH} "Nelze odebrat:"
LangString FilesLeft ${LANG_CZECH} "Některé soubory v $INSTDIR nelze odebrat (jsou uvedeny v podrobnostech). Zavřete Ambrel Unit Converter a odinstalujte znovu."

; Russian
LangString UninstallWhat ${LANG_RUSSIAN} "Будут удалены программы Ambrel Unit Converter, их ярлык в меню «Пуск» и запись в разделе «Приложения и возможности». Файл настроек (UnitConverter.INI в папке AppData) сохраняется, и при следующей установке ваши настройки, категории и единицы найдутся снова."
LangString ProgramRunning ${LANG_RUSSIAN} "Ambrel Unit Converter ($0) запущен из $INSTDIR. Закройте программу и нажмите «Повтор»."
LangString RemovingEarlier ${LANG_RUSSIAN} "Удаление прежней установки в $0"
LangString EarlierNotRemoved ${LANG_RUSSIAN} "Не удалось удалить прежнюю установку в $0. Закройте Ambrel Unit Converter и запустите установку снова."
LangString NotRemoved ${LANG_RUSSIAN} "Не удалось удалить:"
LangString FilesLeft ${LANG_RUSSIAN} "Некоторые файлы в $INSTDIR не удалось удалить (они перечислены в подробностях). Закройте Ambrel Unit Converter и повторите удаление."

; Ukrainian
LangString UninstallWhat ${LANG_UKRAINIAN} "Буде видалено програми Ambrel Unit Converter, їхній ярлик у меню «Пуск» і запис у розділі «Програми та можливості». Файл налаштувань (UnitConverter.INI у теці AppData) зберігається, тож наступне встановлення знову знайде ваші налаштування, категорії та одиниці."
LangString ProgramRunning ${LANG_UKRAINIAN} "Ambrel Unit Converter ($0) запущено з $INSTDIR. Закрийте програму й натисніть «Повторити»."
LangString RemovingEarlier ${LANG_UKRAINIAN} "Видалення попереднього встановлення в $0"
LangString EarlierNotRemoved ${LANG_UKRAINIAN} "Не вдалося видалити попереднє встановлення в $0. Закрийте Ambrel Unit Converter і запустіть встановлення знову."
LangString NotRemoved ${LANG_UKRAINIAN} "Не вдалося видалити:"
LangString FilesLeft ${LANG_UKRAINIAN} "Деякі файли в $INSTDIR не вдалося видалити (їх перелічено в подробицях). Закрийте Ambrel Unit Converter і повторіть видалення."

; Turkish
LangString UninstallWhat ${LANG_TURKISH} "Bu işlem Ambrel Unit Converter'ı bilgisayarınızdan kaldırır: programlarını, Başlat menüsündeki kısayolunu ve Uygulamalar ve özellikler'deki girdisini. Ayar dosyanız (AppData klasörünüzdeki UnitConverter.INI) korunur; böylece sonraki bir kurulum ayarlarınızı, kategorilerinizi ve birimlerinizi yeniden bulur."
LangString ProgramRunning ${LANG_TURKISH} "Ambrel Unit Converter ($0) $INSTDIR konumundan çalışıyor. Programı kapatın ve Yeniden Dene'yi seçin."
LangString RemovingEarlier ${LANG_TURKISH} "$0 içindeki önceki kurulum kaldırılıyor"
LangString EarlierNotRemoved ${LANG_TURKISH} "$0 içindeki önceki kurulum kaldırılamadı. Ambrel Unit Converter'ı kapatın ve kurulumu yeniden çalıştırın."
LangString NotRemoved ${LANG_TURKISH} "Kaldırılamadı:"
LangString FilesLeft ${LANG_TURKISH} "$INSTDIR içindeki bazı dosyalar kaldırılamadı (ayrıntılarda listelenmiştir). Ambrel Unit Converter'ı kapatın ve yeniden kaldırın."

; Japanese
LangString UninstallWhat ${LANG_JAPANESE} "Ambrel Unit Converter をこのコンピューターから削除します。削除されるのはプログラム、スタート メニューのショートカット、「アプリと機能」の項目です。設定ファイル (AppData フォルダーの UnitConverter.INI) は残るため、後で再インストールすると設定、カテゴリ、単位がそのまま使えます。"
LangString ProgramRunning ${LANG_JAPANESE} "Ambrel Unit Converter ($0) が $INSTDIR から実行されています。終了してから [再試行] を選んでください。"
LangString RemovingEarlier ${LANG_JAPANESE} "$0 にある以前のインストールを削除しています"
LangString EarlierNotRemoved ${LANG_JAPANESE} "$0 にある以前のインストールを削除できませんでした。Ambrel Unit Converter を終了してから、もう一度セットアップを実行してください。"
LangString NotRemoved ${LANG_JAPANESE} "削除できませんでした:"
LangString FilesLeft ${LANG_JAPANESE} "$INSTDIR の一部のファイルを削除できませんでした (詳細に一覧があります)。Ambrel Unit Converter を終了してから、もう一度アンインストールしてください。"

; Korean
LangString UninstallWhat ${LANG_KOREAN} "이 작업은 컴퓨터에서 Ambrel Unit Converter를 제거합니다: 프로그램, 시작 메뉴 바로 가기, 앱 및 기능의 항목이 제거됩니다. 설정 파일(AppData 폴더의 UnitConverter.INI)은 유지되므로 나중에 다시 설치하면 설정, 범주, 단위를 그대로 찾을 수 있습니다."
LangString ProgramRunning ${LANG_KOREAN} "Ambrel Unit Converter($0)가 $INSTDIR에서 실행 중입니다. 프로그램을 닫은 다음 [다시 시도]를 선택하십시오."
LangString RemovingEarlier ${LANG_KOREAN} "$0의 이전 설치를 제거하는 중"
LangString EarlierNotRemoved ${LANG_KOREAN} "$0의 이전 설치를 제거할 수 없습니다. Ambrel Unit Converter를 닫고 설치 프로그램을 다시 실행하십시오."
LangString NotRemoved ${LANG_KOREAN} "제거할 수 없음:"
LangString FilesLeft ${LANG_KOREAN} "$INSTDIR의 일부 파일을 제거할 수 없습니다(자세히에 나열됨). Ambrel Unit Converter를 닫고 다시 제거하십시오."

; SimpChinese
LangString UninstallWhat ${LANG_SIMPCHINESE} "这将从计算机中删除 Ambrel Unit Converter：其程序、“开始”菜单快捷方式以及“应用和功能”中的条目。设置文件（AppData 文件夹中的 UnitConverter.INI）将保留，以后重新安装时仍可找到您的设置、类别和单位。"
LangString ProgramRunning ${LANG_SIMPCHINESE} "Ambrel Unit Converter ($0) 正在从 $INSTDIR 运行。请关闭它，然后选择“重试”。"
LangString RemovingEarlier ${LANG_SIMPCHINESE} "正在删除 $0 中的旧安装"
LangString EarlierNotRemoved ${LANG_SIMPCHINESE} "无法删除 $0 中的旧安装。请关闭 Ambrel Unit Converter，然后重新运行安装程序。"
LangString NotRemoved ${LANG_SIMPCHINESE} "无法删除："
LangString FilesLeft ${LANG_SIMPCHINESE} "无法删除 $INSTDIR 中的部分文件（详细信息中已列出）。请关闭 Ambrel Unit Converter，然后重新卸载。"

; TradChinese
LangString UninstallWhat ${LANG_TRADCHINESE} "這會從電腦移除 Ambrel Unit Converter：其程式、[開始] 功能表捷徑，以及「應用程式與功能」中的項目。設定檔（AppData 資料夾中的 UnitConverter.INI）會保留，日後重新安裝時仍可找到您的設定、類別與單位。"
LangString ProgramRunning ${LANG_TRADCHINESE} "Ambrel Unit Converter ($0) 正從 $INSTDIR 執行。請關閉它，然後選擇 [重試]。"
LangString RemovingEarlier ${LANG_TRADCHINESE} "正在移除 $0 中的舊安裝"
LangString EarlierNotRemoved ${LANG_TRADCHINESE} "無法移除 $0 中的舊安裝。請關閉 Ambrel Unit Converter，然後重新執行安裝程式。"
LangString NotRemoved ${LANG_TRADCHINESE} "無法移除："
LangString FilesLeft ${LANG_TRADCHINESE} "無法移除 $INSTDIR 中的部分檔案（詳細資料中已列出）。請關閉 Ambrel Unit Converter，然後重新解除安裝。"
