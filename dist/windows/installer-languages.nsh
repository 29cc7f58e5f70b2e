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
!insertmacro MUI_LANGUAGE "Danish"
!insertmacro MUI_LANGUAGE "Norwegian"
!insertmacro MUI_LANGUAGE "Finnish"
!insertmacro MUI_LANGUAGE "Hungarian"
!insertmacro MUI_LANGUAGE "Greek"
!insertmacro MUI_LANGUAGE "Romanian"
!insertmacro MUI_LANGUAGE "Slovak"
!insertmacro MUI_LANGUAGE "Indonesian"
!insertmacro MUI_LANGUAGE "Catalan"
!insertmacro MUI_LANGUAGE "Arabic"
!insertmacro MUI_LANGUAGE "Hebrew"
!insertmacro MUI_LANGUAGE "Vietnamese"

; English
LangString UninstallWhat ${LANG_ENGLISH} "This removes Ambrel Unit Converter from your computer: its programs, its Start-menu shortcut and its entry in Apps && features. Your settings file (UnitConverter.INI in your AppData folder) is kept for a later installation."
LangString ProgramRunning ${LANG_ENGLISH} "Ambrel Unit Converter ($0) is running from $INSTDIR. Close it, then choose Retry."
LangString StillRunning ${LANG_ENGLISH} "Nothing was changed: $0 is still running."
LangString RemovingEarlier ${LANG_ENGLISH} "Removing the earlier installation in $0"
LangString EarlierNotRemoved ${LANG_ENGLISH} "The earlier installation in $0 could not be removed. Close Ambrel Unit Converter and run Setup again."
LangString NotRemoved ${LANG_ENGLISH} "Could not remove:"
LangString FilesLeft ${LANG_ENGLISH} "Some files in $INSTDIR could not be removed (they are listed in the details). Close Ambrel Unit Converter and uninstall again."

; German
LangString UninstallWhat ${LANG_GERMAN} "Damit werden die Programme von Ambrel Unit Converter, die Verknüpfung im Startmenü und der Eintrag unter Apps && Features entfernt. Ihre Einstellungsdatei (UnitConverter.INI im AppData-Ordner) bleibt für eine spätere Installation erhalten."
LangString ProgramRunning ${LANG_GERMAN} "Ambrel Unit Converter ($0) läuft aus $INSTDIR. Schließen Sie das Programm und wählen Sie dann Wiederholen."
LangString StillRunning ${LANG_GERMAN} "Nichts wurde geändert: $0 läuft noch."
LangString RemovingEarlier ${LANG_GERMAN} "Die frühere Installation in $0 wird entfernt"
LangString EarlierNotRemoved ${LANG_GERMAN} "Die frühere Installation in $0 konnte nicht entfernt werden. Schließen Sie Ambrel Unit Converter und starten Sie Setup erneut."
LangString NotRemoved ${LANG_GERMAN} "Nicht entfernt:"
LangString FilesLeft ${LANG_GERMAN} "Einige Dateien in $INSTDIR konnten nicht entfernt werden (sie stehen in den Details). Schließen Sie Ambrel Unit Converter und deinstallieren Sie erneut."

; French
LangString UninstallWhat ${LANG_FRENCH} "Ceci supprime les programmes d'Ambrel Unit Converter, leur raccourci du menu Démarrer et leur entrée dans Applications et fonctionnalités. Votre fichier de paramètres (UnitConverter.INI dans le dossier AppData) est conservé pour une installation ultérieure."
LangString ProgramRunning ${LANG_FRENCH} "Ambrel Unit Converter ($0) est en cours d'exécution depuis $INSTDIR. Fermez-le, puis choisissez Réessayer."
LangString StillRunning ${LANG_FRENCH} "Rien n'a été modifié : $0 est toujours en cours d'exécution."
LangString RemovingEarlier ${LANG_FRENCH} "Suppression de l'installation précédente dans $0"
LangString EarlierNotRemoved ${LANG_FRENCH} "L'installation précédente dans $0 n'a pas pu être supprimée. Fermez Ambrel Unit Converter et relancez l'installation."
LangString NotRemoved ${LANG_FRENCH} "Impossible de supprimer :"
LangString FilesLeft ${LANG_FRENCH} "Certains fichiers de $INSTDIR n'ont pas pu être supprimés (voir les détails). Fermez Ambrel Unit Converter et relancez la désinstallation."

; Spanish
LangString UninstallWhat ${LANG_SPANISH} "Esto quita los programas de Ambrel Unit Converter, su acceso directo del menú Inicio y su entrada en Aplicaciones y características. Su archivo de configuración (UnitConverter.INI en la carpeta AppData) se conserva para una instalación posterior."
LangString ProgramRunning ${LANG_SPANISH} "Ambrel Unit Converter ($0) se está ejecutando desde $INSTDIR. Ciérrelo y elija Reintentar."
LangString StillRunning ${LANG_SPANISH} "No se ha cambiado nada: $0 sigue en ejecución."
LangString RemovingEarlier ${LANG_SPANISH} "Quitando la instalación anterior en $0"
LangString EarlierNotRemoved ${LANG_SPANISH} "No se pudo quitar la instalación anterior en $0. Cierre Ambrel Unit Converter y vuelva a ejecutar el programa de instalación."
LangString NotRemoved ${LANG_SPANISH} "No se pudo quitar:"
LangString FilesLeft ${LANG_SPANISH} "No se pudieron quitar algunos archivos de $INSTDIR (aparecen en los detalles). Cierre Ambrel Unit Converter y vuelva a desinstalar."

; Italian
LangString UninstallWhat ${LANG_ITALIAN} "Questa operazione rimuove i programmi di Ambrel Unit Converter, il collegamento nel menu Start e la voce in App e funzionalità. Il file delle impostazioni (UnitConverter.INI nella cartella AppData) viene conservato per un'installazione successiva."
LangString ProgramRunning ${LANG_ITALIAN} "Ambrel Unit Converter ($0) è in esecuzione da $INSTDIR. Chiudilo, poi scegli Riprova."
LangString StillRunning ${LANG_ITALIAN} "Non è stato modificato nulla: $0 è ancora in esecuzione."
LangString RemovingEarlier ${LANG_ITALIAN} "Rimozione dell'installazione precedente in $0"
LangString EarlierNotRemoved ${LANG_ITALIAN} "Non è stato possibile rimuovere l'installazione precedente in $0. Chiudi Ambrel Unit Converter ed esegui di nuovo l'installazione."
LangString NotRemoved ${LANG_ITALIAN} "Impossibile rimuovere:"
LangString FilesLeft ${LANG_ITALIAN} "Alcuni file in $INSTDIR non sono stati rimossi (sono elencati nei dettagli). Chiudi Ambrel Unit Converter e disinstalla di nuovo."

; Portuguese
LangString UninstallWhat ${LANG_PORTUGUESE} "Isto remove os programas do Ambrel Unit Converter, o atalho no menu Iniciar e a entrada em Aplicações e funcionalidades. O ficheiro de definições (UnitConverter.INI na pasta AppData) é mantido para uma instalação posterior."
LangString ProgramRunning ${LANG_PORTUGUESE} "O Ambrel Unit Converter ($0) está em execução a partir de $INSTDIR. Feche-o e escolha Repetir."
LangString StillRunning ${LANG_PORTUGUESE} "Nada foi alterado: $0 ainda está em execução."
LangString RemovingEarlier ${LANG_PORTUGUESE} "A remover a instalação anterior em $0"
LangString EarlierNotRemoved ${LANG_PORTUGUESE} "Não foi possível remover a instalação anterior em $0. Feche o Ambrel Unit Converter e execute a instalação novamente."
LangString NotRemoved ${LANG_PORTUGUESE} "Não foi possível remover:"
LangString FilesLeft ${LANG_PORTUGUESE} "Não foi possível remover alguns ficheiros de $INSTDIR (estão listados nos detalhes). Feche o Ambrel Unit Converter e desinstale novamente."

; PortugueseBR
LangString UninstallWhat ${LANG_PORTUGUESEBR} "Isto remove os programas do Ambrel Unit Converter, o atalho no menu Iniciar e a entrada em Aplicativos e recursos. O arquivo de configurações (UnitConverter.INI na pasta AppData) é mantido para uma instalação posterior."
LangString ProgramRunning ${LANG_PORTUGUESEBR} "O Ambrel Unit Converter ($0) está em execução a partir de $INSTDIR. Feche-o e escolha Repetir."
LangString StillRunning ${LANG_PORTUGUESEBR} "Nada foi alterado: $0 ainda está em execução."
LangString RemovingEarlier ${LANG_PORTUGUESEBR} "Removendo a instalação anterior em $0"
LangString EarlierNotRemoved ${LANG_PORTUGUESEBR} "Não foi possível remover a instalação anterior em $0. Feche o Ambrel Unit Converter e execute a instalação novamente."
LangString NotRemoved ${LANG_PORTUGUESEBR} "Não foi possível remover:"
LangString FilesLeft ${LANG_PORTUGUESEBR} "Não foi possível remover alguns arquivos de $INSTDIR (eles estão listados nos detalhes). Feche o Ambrel Unit Converter e desinstale novamente."

; Dutch
LangString UninstallWhat ${LANG_DUTCH} "Hiermee worden de programma's van Ambrel Unit Converter, de snelkoppeling in het menu Start en de vermelding bij Apps en onderdelen verwijderd. Uw instellingenbestand (UnitConverter.INI in de AppData-map) blijft bewaard voor een latere installatie."
LangString ProgramRunning ${LANG_DUTCH} "Ambrel Unit Converter ($0) wordt uitgevoerd vanuit $INSTDIR. Sluit het programma en kies daarna Opnieuw."
LangString StillRunning ${LANG_DUTCH} "Er is niets gewijzigd: $0 wordt nog uitgevoerd."
LangString RemovingEarlier ${LANG_DUTCH} "De eerdere installatie in $0 wordt verwijderd"
LangString EarlierNotRemoved ${LANG_DUTCH} "De eerdere installatie in $0 kon niet worden verwijderd. Sluit Ambrel Unit Converter en start Setup opnieuw."
LangString NotRemoved ${LANG_DUTCH} "Niet verwijderd:"
LangString FilesLeft ${LANG_DUTCH} "Sommige bestanden in $INSTDIR konden niet worden verwijderd (ze staan in de details). Sluit Ambrel Unit Converter en verwijder het programma opnieuw."

; Swedish
LangString UninstallWhat ${LANG_SWEDISH} "Detta tar bort programmen i Ambrel Unit Converter, genvägen på Start-menyn och posten under Appar och funktioner. Inställningsfilen (UnitConverter.INI i AppData-mappen) behålls för en senare installation."
LangString ProgramRunning ${LANG_SWEDISH} "Ambrel Unit Converter ($0) körs från $INSTDIR. Stäng programmet och välj sedan Försök igen."
LangString StillRunning ${LANG_SWEDISH} "Inget har ändrats: $0 körs fortfarande."
LangString RemovingEarlier ${LANG_SWEDISH} "Tar bort den tidigare installationen i $0"
LangString EarlierNotRemoved ${LANG_SWEDISH} "Den tidigare installationen i $0 kunde inte tas bort. Stäng Ambrel Unit Converter och kör installationsprogrammet igen."
LangString NotRemoved ${LANG_SWEDISH} "Kunde inte ta bort:"
LangString FilesLeft ${LANG_SWEDISH} "Vissa filer i $INSTDIR kunde inte tas bort (de visas i detaljerna). Stäng Ambrel Unit Converter och avinstallera igen."

; Polish
LangString UninstallWhat ${LANG_POLISH} "Spowoduje to usunięcie programów Ambrel Unit Converter, skrótu w menu Start i wpisu w Aplikacje i funkcje. Plik ustawień (UnitConverter.INI w folderze AppData) zostaje zachowany na potrzeby późniejszej instalacji."
LangString ProgramRunning ${LANG_POLISH} "Ambrel Unit Converter ($0) jest uruchomiony z $INSTDIR. Zamknij go, a następnie wybierz Ponów."
LangString StillRunning ${LANG_POLISH} "Niczego nie zmieniono: $0 nadal działa."
LangString RemovingEarlier ${LANG_POLISH} "Usuwanie wcześniejszej instalacji w $0"
LangString EarlierNotRemoved ${LANG_POLISH} "Nie można usunąć wcześniejszej instalacji w $0. Zamknij Ambrel Unit Converter i uruchom instalator ponownie."
LangString NotRemoved ${LANG_POLISH} "Nie można usunąć:"
LangString FilesLeft ${LANG_POLISH} "Nie można usunąć niektórych plików w $INSTDIR (są wymienione w szczegółach). Zamknij Ambrel Unit Converter i odinstaluj ponownie."

; Czech
LangString UninstallWhat ${LANG_CZECH} "Tím odeberete programy Ambrel Unit Converter, zástupce v nabídce Start a položku v Aplikace a funkce. Soubor nastavení (UnitConverter.INI ve složce AppData) zůstane zachován pro pozdější instalaci."
LangString ProgramRunning ${LANG_CZECH} "Ambrel Unit Converter ($0) běží ze složky $INSTDIR. Zavřete jej a zvolte Opakovat."
LangString StillRunning ${LANG_CZECH} "Nic nebylo změněno: $0 stále běží."
LangString RemovingEarlier ${LANG_CZECH} "Odebírá se dřívější instalace v $0"
LangString EarlierNotRemoved ${LANG_CZECH} "Dřívější instalaci v $0 nelze odebrat. Zavřete Ambrel Unit Converter a spusťte instalaci znovu."
LangString NotRemoved ${LANG_CZECH} "Nelze odebrat:"
LangString FilesLeft ${LANG_CZECH} "Některé soubory v $INSTDIR nelze odebrat (jsou uvedeny v podrobnostech). Zavřete Ambrel Unit Converter a odinstalujte znovu."

; Russian
LangString UninstallWhat ${LANG_RUSSIAN} "Будут удалены программы Ambrel Unit Converter, их ярлык в меню «Пуск» и запись в разделе «Приложения и возможности». Файл настроек (UnitConverter.INI в папке AppData) сохраняется для следующей установки."
LangString ProgramRunning ${LANG_RUSSIAN} "Ambrel Unit Converter ($0) запущен из $INSTDIR. Закройте программу и нажмите «Повтор»."
LangString StillRunning ${LANG_RUSSIAN} "Ничего не изменено: $0 всё ещё запущен."
LangString RemovingEarlier ${LANG_RUSSIAN} "Удаление прежней установки в $0"
LangString EarlierNotRemoved ${LANG_RUSSIAN} "Не удалось удалить прежнюю установку в $0. Закройте Ambrel Unit Converter и запустите установку снова."
LangString NotRemoved ${LANG_RUSSIAN} "Не удалось удалить:"
LangString FilesLeft ${LANG_RUSSIAN} "Некоторые файлы в $INSTDIR не удалось удалить (они перечислены в подробностях). Закройте Ambrel Unit Converter и повторите удаление."

; Ukrainian
LangString UninstallWhat ${LANG_UKRAINIAN} "Буде видалено програми Ambrel Unit Converter, їхній ярлик у меню «Пуск» і запис у розділі «Програми та можливості». Файл налаштувань (UnitConverter.INI у теці AppData) зберігається для наступного встановлення."
LangString ProgramRunning ${LANG_UKRAINIAN} "Ambrel Unit Converter ($0) запущено з $INSTDIR. Закрийте програму й натисніть «Повторити»."
LangString StillRunning ${LANG_UKRAINIAN} "Нічого не змінено: $0 досі запущено."
LangString RemovingEarlier ${LANG_UKRAINIAN} "Видалення попереднього встановлення в $0"
LangString EarlierNotRemoved ${LANG_UKRAINIAN} "Не вдалося видалити попереднє встановлення в $0. Закрийте Ambrel Unit Converter і запустіть встановлення знову."
LangString NotRemoved ${LANG_UKRAINIAN} "Не вдалося видалити:"
LangString FilesLeft ${LANG_UKRAINIAN} "Деякі файли в $INSTDIR не вдалося видалити (їх перелічено в подробицях). Закрийте Ambrel Unit Converter і повторіть видалення."

; Turkish
LangString UninstallWhat ${LANG_TURKISH} "Bu işlem Ambrel Unit Converter programlarını, Başlat menüsündeki kısayolunu ve Uygulamalar ve özellikler'deki girdisini kaldırır. Ayar dosyanız (AppData klasöründeki UnitConverter.INI) sonraki bir kurulum için korunur."
LangString ProgramRunning ${LANG_TURKISH} "Ambrel Unit Converter ($0) $INSTDIR konumundan çalışıyor. Programı kapatın ve Yeniden Dene'yi seçin."
LangString StillRunning ${LANG_TURKISH} "Hiçbir şey değiştirilmedi: $0 hâlâ çalışıyor."
LangString RemovingEarlier ${LANG_TURKISH} "$0 içindeki önceki kurulum kaldırılıyor"
LangString EarlierNotRemoved ${LANG_TURKISH} "$0 içindeki önceki kurulum kaldırılamadı. Ambrel Unit Converter'ı kapatın ve kurulumu yeniden çalıştırın."
LangString NotRemoved ${LANG_TURKISH} "Kaldırılamadı:"
LangString FilesLeft ${LANG_TURKISH} "$INSTDIR içindeki bazı dosyalar kaldırılamadı (ayrıntılarda listelenmiştir). Ambrel Unit Converter'ı kapatın ve yeniden kaldırın."

; Japanese
LangString UninstallWhat ${LANG_JAPANESE} "Ambrel Unit Converter のプログラム、スタート メニューのショートカット、「アプリと機能」の項目を削除します。設定ファイル (AppData フォルダーの UnitConverter.INI) は後で再インストールするときのために残ります。"
LangString ProgramRunning ${LANG_JAPANESE} "Ambrel Unit Converter ($0) が $INSTDIR から実行されています。終了してから [再試行] を選んでください。"
LangString StillRunning ${LANG_JAPANESE} "何も変更されていません: $0 が実行中です。"
LangString RemovingEarlier ${LANG_JAPANESE} "$0 にある以前のインストールを削除しています"
LangString EarlierNotRemoved ${LANG_JAPANESE} "$0 にある以前のインストールを削除できませんでした。Ambrel Unit Converter を終了してから、もう一度セットアップを実行してください。"
LangString NotRemoved ${LANG_JAPANESE} "削除できませんでした:"
LangString FilesLeft ${LANG_JAPANESE} "$INSTDIR の一部のファイルを削除できませんでした (詳細に一覧があります)。Ambrel Unit Converter を終了してから、もう一度アンインストールしてください。"

; Korean
LangString UninstallWhat ${LANG_KOREAN} "Ambrel Unit Converter 프로그램, 시작 메뉴 바로 가기, 앱 및 기능의 항목을 제거합니다. 설정 파일(AppData 폴더의 UnitConverter.INI)은 나중에 다시 설치할 때를 위해 유지됩니다."
LangString ProgramRunning ${LANG_KOREAN} "Ambrel Unit Converter($0)가 $INSTDIR에서 실행 중입니다. 프로그램을 닫은 다음 [다시 시도]를 선택하십시오."
LangString StillRunning ${LANG_KOREAN} "아무것도 변경되지 않았습니다: $0이(가) 아직 실행 중입니다."
LangString RemovingEarlier ${LANG_KOREAN} "$0의 이전 설치를 제거하는 중"
LangString EarlierNotRemoved ${LANG_KOREAN} "$0의 이전 설치를 제거할 수 없습니다. Ambrel Unit Converter를 닫고 설치 프로그램을 다시 실행하십시오."
LangString NotRemoved ${LANG_KOREAN} "제거할 수 없음:"
LangString FilesLeft ${LANG_KOREAN} "$INSTDIR의 일부 파일을 제거할 수 없습니다(자세히에 나열됨). Ambrel Unit Converter를 닫고 다시 제거하십시오."

; SimpChinese
LangString UninstallWhat ${LANG_SIMPCHINESE} "这将删除 Ambrel Unit Converter 的程序、“开始”菜单快捷方式以及“应用和功能”中的条目。设置文件（AppData 文件夹中的 UnitConverter.INI）将保留，供以后重新安装时使用。"
LangString ProgramRunning ${LANG_SIMPCHINESE} "Ambrel Unit Converter ($0) 正在从 $INSTDIR 运行。请关闭它，然后选择“重试”。"
LangString StillRunning ${LANG_SIMPCHINESE} "未做任何更改：$0 仍在运行。"
LangString RemovingEarlier ${LANG_SIMPCHINESE} "正在删除 $0 中的旧安装"
LangString EarlierNotRemoved ${LANG_SIMPCHINESE} "无法删除 $0 中的旧安装。请关闭 Ambrel Unit Converter，然后重新运行安装程序。"
LangString NotRemoved ${LANG_SIMPCHINESE} "无法删除："
LangString FilesLeft ${LANG_SIMPCHINESE} "无法删除 $INSTDIR 中的部分文件（详细信息中已列出）。请关闭 Ambrel Unit Converter，然后重新卸载。"

; TradChinese
LangString UninstallWhat ${LANG_TRADCHINESE} "這會移除 Ambrel Unit Converter 的程式、[開始] 功能表捷徑，以及「應用程式與功能」中的項目。設定檔（AppData 資料夾中的 UnitConverter.INI）會保留，供日後重新安裝時使用。"
LangString ProgramRunning ${LANG_TRADCHINESE} "Ambrel Unit Converter ($0) 正從 $INSTDIR 執行。請關閉它，然後選擇 [重試]。"
LangString StillRunning ${LANG_TRADCHINESE} "未做任何變更：$0 仍在執行。"
LangString RemovingEarlier ${LANG_TRADCHINESE} "正在移除 $0 中的舊安裝"
LangString EarlierNotRemoved ${LANG_TRADCHINESE} "無法移除 $0 中的舊安裝。請關閉 Ambrel Unit Converter，然後重新執行安裝程式。"
LangString NotRemoved ${LANG_TRADCHINESE} "無法移除："
LangString FilesLeft ${LANG_TRADCHINESE} "無法移除 $INSTDIR 中的部分檔案（詳細資料中已列出）。請關閉 Ambrel Unit Converter，然後重新解除安裝。"

; Danish
LangString UninstallWhat ${LANG_DANISH} "Dette fjerner programmerne i Ambrel Unit Converter, genvejen i menuen Start og posten under Apps og funktioner. Din indstillingsfil (UnitConverter.INI i mappen AppData) bevares til en senere installation."
LangString ProgramRunning ${LANG_DANISH} "Ambrel Unit Converter ($0) kører fra $INSTDIR. Luk programmet, og vælg derefter Prøv igen."
LangString StillRunning ${LANG_DANISH} "Intet blev ændret: $0 kører stadig."
LangString RemovingEarlier ${LANG_DANISH} "Fjerner den tidligere installation i $0"
LangString EarlierNotRemoved ${LANG_DANISH} "Den tidligere installation i $0 kunne ikke fjernes. Luk Ambrel Unit Converter, og kør installationen igen."
LangString NotRemoved ${LANG_DANISH} "Kunne ikke fjerne:"
LangString FilesLeft ${LANG_DANISH} "Nogle filer i $INSTDIR kunne ikke fjernes (de står i detaljerne). Luk Ambrel Unit Converter, og afinstaller igen."

; Norwegian
LangString UninstallWhat ${LANG_NORWEGIAN} "Dette fjerner programmene i Ambrel Unit Converter, snarveien på Start-menyen og oppføringen under Apper og funksjoner. Innstillingsfilen (UnitConverter.INI i AppData-mappen) beholdes til en senere installasjon."
LangString ProgramRunning ${LANG_NORWEGIAN} "Ambrel Unit Converter ($0) kjører fra $INSTDIR. Lukk programmet, og velg deretter Prøv igjen."
LangString StillRunning ${LANG_NORWEGIAN} "Ingenting ble endret: $0 kjører fortsatt."
LangString RemovingEarlier ${LANG_NORWEGIAN} "Fjerner den tidligere installasjonen i $0"
LangString EarlierNotRemoved ${LANG_NORWEGIAN} "Den tidligere installasjonen i $0 kunne ikke fjernes. Lukk Ambrel Unit Converter, og kjør installasjonen på nytt."
LangString NotRemoved ${LANG_NORWEGIAN} "Kunne ikke fjerne:"
LangString FilesLeft ${LANG_NORWEGIAN} "Noen filer i $INSTDIR kunne ikke fjernes (de står i detaljene). Lukk Ambrel Unit Converter, og avinstaller på nytt."

; Finnish
LangString UninstallWhat ${LANG_FINNISH} "Tämä poistaa Ambrel Unit Converterin ohjelmat, Käynnistä-valikon pikakuvakkeen ja merkinnän kohdasta Sovellukset ja ominaisuudet. Asetustiedosto (UnitConverter.INI AppData-kansiossa) säilytetään myöhempää asennusta varten."
LangString ProgramRunning ${LANG_FINNISH} "Ambrel Unit Converter ($0) on käynnissä kansiosta $INSTDIR. Sulje se ja valitse sitten Yritä uudelleen."
LangString StillRunning ${LANG_FINNISH} "Mitään ei muutettu: $0 on yhä käynnissä."
LangString RemovingEarlier ${LANG_FINNISH} "Poistetaan aiempaa asennusta kansiosta $0"
LangString EarlierNotRemoved ${LANG_FINNISH} "Aiempaa asennusta kansiossa $0 ei voitu poistaa. Sulje Ambrel Unit Converter ja suorita asennus uudelleen."
LangString NotRemoved ${LANG_FINNISH} "Ei voitu poistaa:"
LangString FilesLeft ${LANG_FINNISH} "Joitakin kansion $INSTDIR tiedostoja ei voitu poistaa (ne näkyvät tiedoissa). Sulje Ambrel Unit Converter ja poista asennus uudelleen."

; Hungarian
LangString UninstallWhat ${LANG_HUNGARIAN} "Ezzel eltávolítja az Ambrel Unit Converter programjait, Start menübeli parancsikonját és az Alkalmazások és funkciók bejegyzését. A beállításfájl (UnitConverter.INI az AppData mappában) megmarad egy későbbi telepítéshez."
LangString ProgramRunning ${LANG_HUNGARIAN} "Az Ambrel Unit Converter ($0) fut innen: $INSTDIR. Zárja be, majd válassza az Újra lehetőséget."
LangString StillRunning ${LANG_HUNGARIAN} "Semmi sem változott: a(z) $0 még fut."
LangString RemovingEarlier ${LANG_HUNGARIAN} "A korábbi telepítés eltávolítása innen: $0"
LangString EarlierNotRemoved ${LANG_HUNGARIAN} "A korábbi telepítést ($0) nem sikerült eltávolítani. Zárja be az Ambrel Unit Convertert, és futtassa újra a telepítőt."
LangString NotRemoved ${LANG_HUNGARIAN} "Nem sikerült eltávolítani:"
LangString FilesLeft ${LANG_HUNGARIAN} "Néhány fájlt nem sikerült eltávolítani innen: $INSTDIR (a részletekben láthatók). Zárja be az Ambrel Unit Convertert, és távolítsa el újra."

; Greek
LangString UninstallWhat ${LANG_GREEK} "Θα καταργηθούν τα προγράμματα του Ambrel Unit Converter, η συντόμευση στο μενού Έναρξη και η καταχώρηση στις Εφαρμογές και δυνατότητες. Το αρχείο ρυθμίσεων (UnitConverter.INI στο AppData) διατηρείται για μελλοντική εγκατάσταση."
LangString ProgramRunning ${LANG_GREEK} "Το Ambrel Unit Converter ($0) εκτελείται από το $INSTDIR. Κλείστε το και επιλέξτε Επανάληψη."
LangString StillRunning ${LANG_GREEK} "Δεν άλλαξε τίποτα: το $0 εκτελείται ακόμη."
LangString RemovingEarlier ${LANG_GREEK} "Κατάργηση της προηγούμενης εγκατάστασης στο $0"
LangString EarlierNotRemoved ${LANG_GREEK} "Δεν ήταν δυνατή η κατάργηση της προηγούμενης εγκατάστασης στο $0. Κλείστε το Ambrel Unit Converter και εκτελέστε ξανά την εγκατάσταση."
LangString NotRemoved ${LANG_GREEK} "Δεν ήταν δυνατή η κατάργηση:"
LangString FilesLeft ${LANG_GREEK} "Ορισμένα αρχεία στο $INSTDIR δεν ήταν δυνατό να καταργηθούν (αναφέρονται στις λεπτομέρειες). Κλείστε το Ambrel Unit Converter και καταργήστε ξανά την εγκατάσταση."

; Romanian
LangString UninstallWhat ${LANG_ROMANIAN} "Aceasta elimină programele Ambrel Unit Converter, comanda rapidă din meniul Start și intrarea din Aplicații și caracteristici. Fișierul de setări (UnitConverter.INI din folderul AppData) se păstrează pentru o instalare ulterioară."
LangString ProgramRunning ${LANG_ROMANIAN} "Ambrel Unit Converter ($0) rulează din $INSTDIR. Închideți-l, apoi alegeți Reîncercare."
LangString StillRunning ${LANG_ROMANIAN} "Nu s-a modificat nimic: $0 încă rulează."
LangString RemovingEarlier ${LANG_ROMANIAN} "Se elimină instalarea anterioară din $0"
LangString EarlierNotRemoved ${LANG_ROMANIAN} "Instalarea anterioară din $0 nu a putut fi eliminată. Închideți Ambrel Unit Converter și rulați din nou instalarea."
LangString NotRemoved ${LANG_ROMANIAN} "Nu s-a putut elimina:"
LangString FilesLeft ${LANG_ROMANIAN} "Unele fișiere din $INSTDIR nu au putut fi eliminate (sunt enumerate în detalii). Închideți Ambrel Unit Converter și dezinstalați din nou."

; Slovak
LangString UninstallWhat ${LANG_SLOVAK} "Týmto odstránite programy Ambrel Unit Converter, odkaz v ponuke Štart a položku v časti Aplikácie a funkcie. Súbor nastavení (UnitConverter.INI v priečinku AppData) sa zachová pre neskoršiu inštaláciu."
LangString ProgramRunning ${LANG_SLOVAK} "Ambrel Unit Converter ($0) je spustený z $INSTDIR. Zatvorte ho a potom zvoľte Skúsiť znova."
LangString StillRunning ${LANG_SLOVAK} "Nič sa nezmenilo: $0 je stále spustený."
LangString RemovingEarlier ${LANG_SLOVAK} "Odstraňuje sa predchádzajúca inštalácia v $0"
LangString EarlierNotRemoved ${LANG_SLOVAK} "Predchádzajúcu inštaláciu v $0 sa nepodarilo odstrániť. Zatvorte Ambrel Unit Converter a spustite inštaláciu znova."
LangString NotRemoved ${LANG_SLOVAK} "Nepodarilo sa odstrániť:"
LangString FilesLeft ${LANG_SLOVAK} "Niektoré súbory v $INSTDIR sa nepodarilo odstrániť (sú uvedené v podrobnostiach). Zatvorte Ambrel Unit Converter a odinštalujte znova."

; Indonesian
LangString UninstallWhat ${LANG_INDONESIAN} "Ini menghapus program Ambrel Unit Converter, pintasannya di menu Start, dan entrinya di Aplikasi && fitur. File pengaturan Anda (UnitConverter.INI di folder AppData) tetap disimpan untuk instalasi berikutnya."
LangString ProgramRunning ${LANG_INDONESIAN} "Ambrel Unit Converter ($0) sedang berjalan dari $INSTDIR. Tutup program, lalu pilih Coba Lagi."
LangString StillRunning ${LANG_INDONESIAN} "Tidak ada yang diubah: $0 masih berjalan."
LangString RemovingEarlier ${LANG_INDONESIAN} "Menghapus instalasi sebelumnya di $0"
LangString EarlierNotRemoved ${LANG_INDONESIAN} "Instalasi sebelumnya di $0 tidak dapat dihapus. Tutup Ambrel Unit Converter dan jalankan Setup lagi."
LangString NotRemoved ${LANG_INDONESIAN} "Tidak dapat menghapus:"
LangString FilesLeft ${LANG_INDONESIAN} "Beberapa file di $INSTDIR tidak dapat dihapus (tercantum di detail). Tutup Ambrel Unit Converter dan hapus instalasi lagi."

; Catalan
LangString UninstallWhat ${LANG_CATALAN} "Això suprimeix els programes d'Ambrel Unit Converter, la drecera del menú Inici i l'entrada a Aplicacions i característiques. El fitxer de configuració (UnitConverter.INI a la carpeta AppData) es conserva per a una instal·lació posterior."
LangString ProgramRunning ${LANG_CATALAN} "Ambrel Unit Converter ($0) s'està executant des de $INSTDIR. Tanqueu-lo i trieu Torna-ho a provar."
LangString StillRunning ${LANG_CATALAN} "No s'ha canviat res: $0 encara s'està executant."
LangString RemovingEarlier ${LANG_CATALAN} "S'està suprimint la instal·lació anterior a $0"
LangString EarlierNotRemoved ${LANG_CATALAN} "No s'ha pogut suprimir la instal·lació anterior a $0. Tanqueu Ambrel Unit Converter i torneu a executar la instal·lació."
LangString NotRemoved ${LANG_CATALAN} "No s'ha pogut suprimir:"
LangString FilesLeft ${LANG_CATALAN} "No s'han pogut suprimir alguns fitxers de $INSTDIR (apareixen als detalls). Tanqueu Ambrel Unit Converter i torneu a desinstal·lar."

; Arabic
LangString UninstallWhat ${LANG_ARABIC} "يزيل هذا برامج Ambrel Unit Converter واختصارها في قائمة ابدأ وإدخالها في التطبيقات والميزات. يُحتفظ بملف إعداداتك (UnitConverter.INI في مجلد AppData) لتثبيت لاحق."
LangString ProgramRunning ${LANG_ARABIC} "يعمل Ambrel Unit Converter ($0) من $INSTDIR. أغلقه ثم اختر إعادة المحاولة."
LangString StillRunning ${LANG_ARABIC} "لم يتغير شيء: لا يزال $0 قيد التشغيل."
LangString RemovingEarlier ${LANG_ARABIC} "جارٍ إزالة التثبيت السابق في $0"
LangString EarlierNotRemoved ${LANG_ARABIC} "تعذّرت إزالة التثبيت السابق في $0. أغلق Ambrel Unit Converter وشغّل الإعداد مرة أخرى."
LangString NotRemoved ${LANG_ARABIC} "تعذّرت الإزالة:"
LangString FilesLeft ${LANG_ARABIC} "تعذّرت إزالة بعض الملفات في $INSTDIR (وهي مذكورة في التفاصيل). أغلق Ambrel Unit Converter وألغِ التثبيت مرة أخرى."

; Hebrew
LangString UninstallWhat ${LANG_HEBREW} "פעולה זו מסירה את התוכניות של Ambrel Unit Converter, את קיצור הדרך שלהן בתפריט התחל ואת הרשומה שלהן באפליקציות ותכונות. קובץ ההגדרות שלך (UnitConverter.INI בתיקיית AppData) נשמר להתקנה מאוחרת יותר."
LangString ProgramRunning ${LANG_HEBREW} "Ambrel Unit Converter ($0) פועל מתוך $INSTDIR. סגור אותו ובחר 'נסה שוב'."
LangString StillRunning ${LANG_HEBREW} "דבר לא שונה: $0 עדיין פועל."
LangString RemovingEarlier ${LANG_HEBREW} "מסיר את ההתקנה הקודמת ב-$0"
LangString EarlierNotRemoved ${LANG_HEBREW} "לא ניתן היה להסיר את ההתקנה הקודמת ב-$0. סגור את Ambrel Unit Converter והפעל שוב את ההתקנה."
LangString NotRemoved ${LANG_HEBREW} "לא ניתן להסיר:"
LangString FilesLeft ${LANG_HEBREW} "לא ניתן היה להסיר חלק מהקבצים ב-$INSTDIR (הם מפורטים בפרטים). סגור את Ambrel Unit Converter והסר שוב את ההתקנה."

; Vietnamese
LangString UninstallWhat ${LANG_VIETNAMESE} "Thao tác này gỡ bỏ các chương trình của Ambrel Unit Converter, lối tắt trong menu Start và mục của chúng trong Ứng dụng && tính năng. Tệp cài đặt của bạn (UnitConverter.INI trong thư mục AppData) được giữ lại cho lần cài đặt sau."
LangString ProgramRunning ${LANG_VIETNAMESE} "Ambrel Unit Converter ($0) đang chạy từ $INSTDIR. Hãy đóng nó, rồi chọn Thử lại."
LangString StillRunning ${LANG_VIETNAMESE} "Không có gì thay đổi: $0 vẫn đang chạy."
LangString RemovingEarlier ${LANG_VIETNAMESE} "Đang gỡ bỏ bản cài đặt trước trong $0"
LangString EarlierNotRemoved ${LANG_VIETNAMESE} "Không thể gỡ bỏ bản cài đặt trước trong $0. Hãy đóng Ambrel Unit Converter và chạy lại Setup."
LangString NotRemoved ${LANG_VIETNAMESE} "Không thể gỡ bỏ:"
LangString FilesLeft ${LANG_VIETNAMESE} "Không thể gỡ bỏ một số tệp trong $INSTDIR (được liệt kê trong phần chi tiết). Hãy đóng Ambrel Unit Converter và gỡ cài đặt lại."
