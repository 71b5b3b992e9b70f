<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Glorvane</name>
    <message>
        <source>Select a File</source>
        <translation>Datei auswählen</translation>
    </message>
    <message>
        <source>PDF Files</source>
        <translation>PDF-Dateien</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>The job was cancelled.</source>
        <translation>Der Auftrag wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Wird abgebrochen...</translation>
    </message>
    <message>
        <source>A job is still running. Cancel it and quit?</source>
        <translation>Ein Auftrag läuft noch. Abbrechen und beenden?</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>Lese %1</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Datei auswählen</translation>
    </message>
    <message>
        <source>Encrypt Multiple files with Multiple Password</source>
        <translation>Mehrere Dateien mit eigenen Passwörtern verschlüsseln</translation>
    </message>
    <message>
        <source>PDF Password Encryption (Multiple File) </source>
        <translation>PDF-Passwortschutz (mehrere Dateien) </translation>
    </message>
    <message>
        <source>File List:</source>
        <translation>Dateiliste:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Confirm Password:</source>
        <translation>Passwort bestätigen:</translation>
    </message>
    <message>
        <source>Note: Destination File Location will be the same as Source File Location</source>
        <translation>Hinweis: Die Zieldatei wird im Ordner der Quelldatei gespeichert</translation>
    </message>
    <message>
        <source>Add PDFs to the file list</source>
        <translation>PDFs zur Dateiliste hinzufügen</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>Empties the file list; no file is changed</source>
        <translation>Leert die Dateiliste; keine Datei wird verändert</translation>
    </message>
    <message>
        <source>Encrypt Files</source>
        <translation>Dateien verschlüsseln</translation>
    </message>
    <message>
        <source>Protects every listed file with the password and saves each beside its source as name_Encrypted.pdf</source>
        <translation>Schützt jede aufgeführte Datei mit dem Passwort und speichert sie neben ihrer Quelle als name_Encrypted.pdf</translation>
    </message>
    <message>
        <source>Decrypt Multipe Files (Remove Password)</source>
        <translation>Mehrere Dateien entschlüsseln (Passwort entfernen)</translation>
    </message>
    <message>
        <source>Opens every listed file with the password and saves each without one beside its source as name_Decrypted.pdf</source>
        <translation>Öffnet jede aufgeführte Datei mit dem Passwort und speichert sie ohne Passwort neben ihrer Quelle als name_Decrypted.pdf</translation>
    </message>
    <message>
        <source>Choose a workbook of file names and their passwords: each file is saved protected with its own password in Glorvane-Encrypt in your documents folder, and the workbook marks each name green or red</source>
        <translation>Arbeitsmappe mit Dateinamen und Passwörtern wählen: Jede Datei wird mit ihrem eigenen Passwort geschützt in Glorvane-Encrypt in Ihrem Dokumente-Ordner gespeichert, und die Arbeitsmappe markiert jeden Namen grün oder rot</translation>
    </message>
    <message>
        <source>Decrypt Files</source>
        <translation>Dateien entschlüsseln</translation>
    </message>
    <message>
        <source>PDF Encrypted</source>
        <translation>PDF verschlüsselt</translation>
    </message>
    <message>
        <source>Success!! The File is Encrypted. File Name: </source>
        <translation>Erfolg!! Die Datei ist verschlüsselt. Dateiname: </translation>
    </message>
    <message>
        <source>PDF Decrypted</source>
        <translation>PDF entschlüsselt</translation>
    </message>
    <message>
        <source>Success!! The Password has been removed from the PDF</source>
        <translation>Erfolg!! Das Passwort wurde aus dem PDF entfernt</translation>
    </message>
    <message>
        <source>File Error!! Please select a valid file</source>
        <translation>Dateifehler!! Bitte wählen Sie eine gültige Datei</translation>
    </message>
    <message>
        <source>Password encryption</source>
        <translation>Passwortschutz</translation>
    </message>
    <message>
        <source>Password Required</source>
        <translation>Passwort erforderlich</translation>
    </message>
    <message>
        <source>Password Error</source>
        <translation>Passwortfehler</translation>
    </message>
    <message>
        <source>Password Dont Match</source>
        <translation>Passwörter stimmen nicht überein</translation>
    </message>
    <message>
        <source>Password Decryption</source>
        <translation>Entschlüsselung</translation>
    </message>
    <message>
        <source>PDF Decrypt</source>
        <translation>PDF entschlüsseln</translation>
    </message>
    <message>
        <source>The Password is Incorrect! Please try again</source>
        <translation>Das Passwort ist falsch! Bitte erneut versuchen</translation>
    </message>
    <message>
        <source>Error In File</source>
        <translation>Fehler in der Datei</translation>
    </message>
    <message>
        <source>An error occurred: </source>
        <translation>Ein Fehler ist aufgetreten: </translation>
    </message>
    <message>
        <source>PDF Password Encryption (Single File) </source>
        <translation>PDF-Passwortschutz (einzelne Datei) </translation>
    </message>
    <message>
        <source>Source Filename:</source>
        <translation>Quelldatei:</translation>
    </message>
    <message>
        <source>Destination File Name:</source>
        <translation>Zieldatei:</translation>
    </message>
    <message>
        <source>Choose the PDF to encrypt or decrypt</source>
        <translation>PDF zum Ver- oder Entschlüsseln wählen</translation>
    </message>
    <message>
        <source>Encrypt File</source>
        <translation>Datei verschlüsseln</translation>
    </message>
    <message>
        <source>Protects the source with the password and saves it beside the source as name_Encrypted.pdf</source>
        <translation>Schützt die Quelle mit dem Passwort und speichert sie neben der Quelle als name_Encrypted.pdf</translation>
    </message>
    <message>
        <source>Decrypt File (Remove Password)</source>
        <translation>Datei entschlüsseln (Passwort entfernen)</translation>
    </message>
    <message>
        <source>Opens the source with the password and saves it without one beside the source as name_Decrypted.pdf</source>
        <translation>Öffnet die Quelle mit dem Passwort und speichert sie ohne Passwort neben der Quelle als name_Decrypted.pdf</translation>
    </message>
    <message>
        <source>Decrypt File</source>
        <translation>Datei entschlüsseln</translation>
    </message>
    <message>
        <source>Success!! The File is Encrypted</source>
        <translation>Erfolg!! Die Datei ist verschlüsselt</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Failed to read Excel file: </source>
        <translation>Excel-Datei konnte nicht gelesen werden: </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>No file selected!</source>
        <translation>Keine Datei ausgewählt!</translation>
    </message>
    <message>
        <source>Excel file must have at least two columns!</source>
        <translation>Die Excel-Datei braucht mindestens zwei Spalten!</translation>
    </message>
    <message>
        <source>Failed to save Excel file: </source>
        <translation>Excel-Datei konnte nicht gespeichert werden: </translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>Delete Selected Pages from PDF</source>
        <translation>Ausgewählte Seiten aus PDF löschen</translation>
    </message>
    <message>
        <source>(Set1) From Page:</source>
        <translation>(Satz 1) Von Seite:</translation>
    </message>
    <message>
        <source>(Set1) To Page:</source>
        <translation>(Satz 1) Bis Seite:</translation>
    </message>
    <message>
        <source>(Set2) From Page:</source>
        <translation>(Satz 2) Von Seite:</translation>
    </message>
    <message>
        <source>(Set2) To Page:</source>
        <translation>(Satz 2) Bis Seite:</translation>
    </message>
    <message>
        <source>(Set3) From Page:</source>
        <translation>(Satz 3) Von Seite:</translation>
    </message>
    <message>
        <source>(Set3) To Page:</source>
        <translation>(Satz 3) Bis Seite:</translation>
    </message>
    <message>
        <source>Choose the PDF to delete pages from</source>
        <translation>PDF wählen, aus dem Seiten gelöscht werden</translation>
    </message>
    <message>
        <source>Delete Page(s)</source>
        <translation>Seite(n) löschen</translation>
    </message>
    <message>
        <source>Saves a copy without the pages of the sets beside the source as name_Updated.pdf; the source is not changed</source>
        <translation>Speichert eine Kopie ohne die Seiten der Sätze neben der Quelle als name_Updated.pdf; die Quelle bleibt unverändert</translation>
    </message>
    <message>
        <source>Delete Pages</source>
        <translation>Seiten löschen</translation>
    </message>
    <message>
        <source>Please Enter proper Start and End Page</source>
        <translation>Bitte gültige Start- und Endseite eingeben</translation>
    </message>
    <message>
        <source>Error!! (Set%1) From Page is greater than To Page. Nothing was deleted and no file was written.</source>
        <translation>Fehler!! (Satz %1) Von Seite ist größer als Bis Seite. Nichts wurde gelöscht und keine Datei geschrieben.</translation>
    </message>
    <message>
        <source>Error!! The selected pages are all the pages of the file, and a PDF needs at least one page. No file was written.</source>
        <translation>Fehler!! Die ausgewählten Seiten sind alle Seiten der Datei, und ein PDF braucht mindestens eine Seite. Keine Datei wurde geschrieben.</translation>
    </message>
    <message>
        <source>Success!! Selected Page(s) Deleted. File saved as:</source>
        <translation>Erfolg!! Ausgewählte Seite(n) gelöscht. Datei gespeichert als:</translation>
    </message>
    <message>
        <source>Error Opening File</source>
        <translation>Fehler beim Öffnen der Datei</translation>
    </message>
    <message>
        <source>An error occurred accessing the file: </source>
        <translation>Beim Zugriff auf die Datei ist ein Fehler aufgetreten: </translation>
    </message>
    <message>
        <source>MERGE PDF FILES</source>
        <translation>PDF-DATEIEN ZUSAMMENFÜHREN</translation>
    </message>
    <message>
        <source>List of Files</source>
        <translation>Dateiliste</translation>
    </message>
    <message>
        <source>Add PDFs to the list of files</source>
        <translation>PDFs zur Dateiliste hinzufügen</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Moves the selected file one place up the list</source>
        <translation>Schiebt die ausgewählte Datei eine Stelle nach oben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Moves the selected file one place down the list</source>
        <translation>Schiebt die ausgewählte Datei eine Stelle nach unten</translation>
    </message>
    <message>
        <source>Empties the list of files; no file is changed</source>
        <translation>Leert die Dateiliste; keine Datei wird verändert</translation>
    </message>
    <message>
        <source>Merge Files</source>
        <translation>Dateien zusammenführen</translation>
    </message>
    <message>
        <source>Joins the listed files, in the order shown, into MergedFile.pdf in the folder of the first listed file</source>
        <translation>Fügt die aufgeführten Dateien in der gezeigten Reihenfolge zu MergedFile.pdf im Ordner der ersten Datei zusammen</translation>
    </message>
    <message>
        <source>Merge Pages</source>
        <translation>Seiten zusammenführen</translation>
    </message>
    <message>
        <source>PDF Merging</source>
        <translation>PDF zusammenführen</translation>
    </message>
    <message>
        <source>Sucess!! Files Merged successfully and saved in same folder with name as -&quot;MergedFile&quot;</source>
        <translation>Erfolg!! Dateien zusammengeführt und im selben Ordner gespeichert unter dem Namen -&quot;MergedFile&quot;</translation>
    </message>
    <message>
        <source>An error occurred opening one of the files: </source>
        <translation>Beim Öffnen einer der Dateien ist ein Fehler aufgetreten: </translation>
    </message>
    <message>
        <source>Replace Selected Pages from PDF</source>
        <translation>Ausgewählte Seiten im PDF ersetzen</translation>
    </message>
    <message>
        <source>Base File:</source>
        <translation>Basisdatei:</translation>
    </message>
    <message>
        <source>Replace Pages:</source>
        <translation>Seiten ersetzen:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Bis:</translation>
    </message>
    <message>
        <source>Replace From File:</source>
        <translation>Ersetzen aus Datei:</translation>
    </message>
    <message>
        <source>From Pages:</source>
        <translation>Von Seiten:</translation>
    </message>
    <message>
        <source>Choose the base file whose pages are replaced</source>
        <translation>Basisdatei wählen, deren Seiten ersetzt werden</translation>
    </message>
    <message>
        <source>Choose the file the new pages come from</source>
        <translation>Datei wählen, aus der die neuen Seiten kommen</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Replaces the pages of the base file in place; before its first replace the untouched base file is saved beside it as name_original.pdf</source>
        <translation>Ersetzt die Seiten direkt in der Basisdatei; vor dem ersten Ersetzen wird die unveränderte Basisdatei daneben als name_original.pdf gespeichert</translation>
    </message>
    <message>
        <source>Replace Pages</source>
        <translation>Seiten ersetzen</translation>
    </message>
    <message>
        <source>Error!! Cannot save the copy </source>
        <translation>Fehler!! Die Kopie kann nicht gespeichert werden: </translation>
    </message>
    <message>
        <source>: </source>
        <translation>: </translation>
    </message>
    <message>
        <source>
The base file was not changed.</source>
        <translation>
Die Basisdatei wurde nicht verändert.</translation>
    </message>
    <message>
        <source>Page Error</source>
        <translation>Seitenfehler</translation>
    </message>
    <message>
        <source>Invalid Page Number</source>
        <translation>Ungültige Seitenzahl</translation>
    </message>
    <message>
        <source>Success!! Selected Page(s) Replace. File saved as:</source>
        <translation>Erfolg!! Ausgewählte Seite(n) ersetzt. Datei gespeichert als:</translation>
    </message>
    <message>
        <source>Watermark Colour</source>
        <translation>Wasserzeichenfarbe</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>Landscape Wide</source>
        <translation>Querformat breit</translation>
    </message>
    <message>
        <source>Could not read PDF: </source>
        <translation>PDF konnte nicht gelesen werden: </translation>
    </message>
    <message>
        <source>#Pages</source>
        <translation>#Seiten</translation>
    </message>
    <message>
        <source>Watermark Texts</source>
        <translation>Wasserzeichentexte</translation>
    </message>
    <message>
        <source>Choose the PDF to watermark</source>
        <translation>PDF für das Wasserzeichen wählen</translation>
    </message>
    <message>
        <source>Watermark Pages:</source>
        <translation>Seiten mit Wasserzeichen:</translation>
    </message>
    <message>
        <source>Page Orientation:</source>
        <translation>Seitenausrichtung:</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Farbe wählen</translation>
    </message>
    <message>
        <source>Choose the colour of the watermark text</source>
        <translation>Farbe des Wasserzeichentexts wählen</translation>
    </message>
    <message>
        <source>Watermark Text:</source>
        <translation>Wasserzeichentext:</translation>
    </message>
    <message>
        <source>Add Text and Press Enter</source>
        <translation>Text eingeben und Eingabe drücken</translation>
    </message>
    <message>
        <source>(if required)</source>
        <translation>(falls nötig)</translation>
    </message>
    <message>
        <source>Add Multiple Watermark and Protect</source>
        <translation>Mehrere Wasserzeichen setzen und schützen</translation>
    </message>
    <message>
        <source>Saves one stamped copy per listed text, protected with the password when one is given, as name-text.pdf in Glorvane in your documents folder</source>
        <translation>Speichert je aufgeführtem Text eine gestempelte Kopie, mit dem Passwort geschützt, wenn eines angegeben ist, als name-text.pdf in Glorvane in Ihrem Dokumente-Ordner</translation>
    </message>
    <message>
        <source>Empties the list of watermark texts</source>
        <translation>Leert die Liste der Wasserzeichentexte</translation>
    </message>
    <message>
        <source>Watermark Pages in Multiple PDF Documents and Protect with Password</source>
        <translation>Wasserzeichen in mehreren PDF-Dokumenten und Passwortschutz</translation>
    </message>
    <message>
        <source>Multiple Watermark</source>
        <translation>Mehrere Wasserzeichen</translation>
    </message>
    <message>
        <source>Complete!</source>
        <translation>Fertig!</translation>
    </message>
    <message>
        <source>Please add at least one watermark text.</source>
        <translation>Bitte mindestens einen Wasserzeichentext hinzufügen.</translation>
    </message>
    <message>
        <source>Watermark Pages in PDF Document</source>
        <translation>Wasserzeichen auf Seiten im PDF-Dokument</translation>
    </message>
    <message>
        <source>#pages</source>
        <translation>#Seiten</translation>
    </message>
    <message>
        <source>Page Orientation</source>
        <translation>Seitenausrichtung</translation>
    </message>
    <message>
        <source>Watermark Text</source>
        <translation>Wasserzeichentext</translation>
    </message>
    <message>
        <source>Add Watermark</source>
        <translation>Wasserzeichen hinzufügen</translation>
    </message>
    <message>
        <source>Stamps the text across the pages and saves the copy as name_watermark.pdf in Glorvane in your documents folder</source>
        <translation>Stempelt den Text quer über die Seiten und speichert die Kopie als name_watermark.pdf in Glorvane in Ihrem Dokumente-Ordner</translation>
    </message>
    <message>
        <source>Success! Selected page(s) watermarked.
File saved as:
</source>
        <translation>Erfolg! Ausgewählte Seite(n) mit Wasserzeichen versehen.
Datei gespeichert als:
</translation>
    </message>
    <message>
        <source>Reduce File Size</source>
        <translation>Dateigröße verringern</translation>
    </message>
    <message>
        <source>Choose the PDF to make smaller</source>
        <translation>PDF zum Verkleinern wählen</translation>
    </message>
    <message>
        <source>Reduce Size</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Saves a smaller copy beside the source as name_reduced.pdf; the source is not changed</source>
        <translation>Speichert eine kleinere Kopie neben der Quelle als name_reduced.pdf; die Quelle bleibt unverändert</translation>
    </message>
    <message>
        <source>Reduce PDF Size</source>
        <translation>PDF verkleinern</translation>
    </message>
    <message>
        <source>File Size reduces successfuly. File stored as : </source>
        <translation>Dateigröße erfolgreich verringert. Datei gespeichert als: </translation>
    </message>
    <message>
        <source>(Set%1) From Page:</source>
        <translation>(Satz %1) Von Seite:</translation>
    </message>
    <message>
        <source>(Set%1) To Page:</source>
        <translation>(Satz %1) Bis Seite:</translation>
    </message>
    <message>
        <source>Split PDF / Extract Pages</source>
        <translation>PDF teilen / Seiten entnehmen</translation>
    </message>
    <message>
        <source>Choose the PDF to split</source>
        <translation>PDF zum Teilen wählen</translation>
    </message>
    <message>
        <source>No. of PDFs:</source>
        <translation>Anzahl PDFs:</translation>
    </message>
    <message>
        <source>Split PDF</source>
        <translation>PDF teilen</translation>
    </message>
    <message>
        <source>Saves the parts beside the source as name_1_split.pdf, name_2_split.pdf and so on; the source is not changed</source>
        <translation>Speichert die Teile neben der Quelle als name_1_split.pdf, name_2_split.pdf usw.; die Quelle bleibt unverändert</translation>
    </message>
    <message>
        <source>Invalid Page Numbers</source>
        <translation>Ungültige Seitenzahlen</translation>
    </message>
    <message>
        <source>Split Pages</source>
        <translation>Seiten teilen</translation>
    </message>
    <message>
        <source>Success!! The file is split. File are saved as: </source>
        <translation>Erfolg!! Die Datei ist geteilt. Dateien gespeichert als: </translation>
    </message>
    <message>
        <source>Please enter a No. of PDFs from 1 to </source>
        <translation>Bitte eine Anzahl PDFs von 1 bis </translation>
    </message>
    <message>
        <source>, the page count</source>
        <translation> eingeben, die Seitenzahl</translation>
    </message>
    <message>
        <source>Success!! PDF file Split Successfuly. New File Name:</source>
        <translation>Erfolg!! PDF-Datei erfolgreich geteilt. Neuer Dateiname:</translation>
    </message>
    <message>
        <source>Extract All Tables from PDF</source>
        <translation>Alle Tabellen aus PDF extrahieren</translation>
    </message>
    <message>
        <source>Choose the PDF to extract tables from</source>
        <translation>PDF wählen, aus dem Tabellen extrahiert werden</translation>
    </message>
    <message>
        <source>Page Number(s)[1,2,3]:</source>
        <translation>Seitenzahl(en)[1,2,3]:</translation>
    </message>
    <message>
        <source>Page Range[2-5]:</source>
        <translation>Seitenbereich[2-5]:</translation>
    </message>
    <message>
        <source>Extract Tables (Single Page)</source>
        <translation>Tabellen extrahieren (eine Seite)</translation>
    </message>
    <message>
        <source>Saves the tables of the page number given (or of every page) as CSV beside the source: name_tables.csv, with the page number before _tables</source>
        <translation>Speichert die Tabellen der angegebenen Seite (oder aller Seiten) als CSV neben der Quelle: name_tables.csv, mit der Seitenzahl vor _tables</translation>
    </message>
    <message>
        <source>Extract Tables (Multiple Pages)</source>
        <translation>Tabellen extrahieren (mehrere Seiten)</translation>
    </message>
    <message>
        <source>Saves the tables of the page numbers given, one sheet each, as a workbook beside the source: name, the page numbers, _tables.xlsx</source>
        <translation>Speichert die Tabellen der angegebenen Seiten, je ein Blatt, als Arbeitsmappe neben der Quelle: Name, Seitenzahlen, _tables.xlsx</translation>
    </message>
    <message>
        <source>Method 3-Extract Tables (Single / Multiple Pages)</source>
        <translation>Methode 3-Tabellen extrahieren (eine / mehrere Seiten)</translation>
    </message>
    <message>
        <source>Saves the tables of the page range given (or of every page), one sheet each, as a workbook beside the source: name_tables.xlsx</source>
        <translation>Speichert die Tabellen des angegebenen Seitenbereichs (oder aller Seiten), je ein Blatt, als Arbeitsmappe neben der Quelle: name_tables.xlsx</translation>
    </message>
    <message>
        <source>Extract Tables</source>
        <translation>Tabellen extrahieren</translation>
    </message>
    <message>
        <source>Error In Table Extraction</source>
        <translation>Fehler beim Extrahieren der Tabellen</translation>
    </message>
    <message>
        <source>Tables Extracted Successfully and stored in: </source>
        <translation>Tabellen erfolgreich extrahiert und gespeichert in: </translation>
    </message>
    <message>
        <source>Error!! Extract Tables</source>
        <translation>Fehler!! Tabellen extrahieren</translation>
    </message>
    <message>
        <source>Error!! Invalid File Name</source>
        <translation>Fehler!! Ungültiger Dateiname</translation>
    </message>
    <message>
        <source>PDF Utility - Glorvane2025 - V8.0</source>
        <translation>PDF-Werkzeug - Glorvane2025 - V8.0</translation>
    </message>
    <message>
        <source>Encrypt Single File</source>
        <translation>Einzelne Datei verschlüsseln</translation>
    </message>
    <message>
        <source>Encrypt Multiple Files</source>
        <translation>Mehrere Dateien verschlüsseln</translation>
    </message>
    <message>
        <source>Merge PDFs</source>
        <translation>PDFs zusammenführen</translation>
    </message>
    <message>
        <source>Watermark Pages</source>
        <translation>Wasserzeichen</translation>
    </message>
    <message>
        <source>Watermark Multiple</source>
        <translation>Mehrere Wasserzeichen</translation>
    </message>
    <message>
        <source>The utility always creates a new file so the original file is secured, however it is still advised to save the copy of original file first.</source>
        <translation>Das Werkzeug legt immer eine neue Datei an, sodass die Originaldatei geschützt ist; dennoch empfiehlt es sich, zuerst eine Kopie der Originaldatei zu sichern.</translation>
    </message>
    <message>
        <source>Glorvane2025 - PDF Utility, built by the Glorvane desktop tools team</source>
        <translation>Glorvane2025 - PDF-Werkzeug, erstellt vom Glorvane-Desktop-Tools-Team</translation>
    </message>
    <message>
        <source>For queries please contact</source>
        <translation>Bei Fragen wenden Sie sich bitte an</translation>
    </message>
    <message>
        <source>the Glorvane service desk</source>
        <translation>den Glorvane-Service-Desk</translation>
    </message>
    <message>
        <source>PDF Utility: passwords, merging, pages, watermarks, splitting, size and tables, one tab each.</source>
        <translation>PDF-Werkzeug: Passwörter, Zusammenführen, Seiten, Wasserzeichen, Teilen, Größe und Tabellen, je ein Reiter.</translation>
    </message>
    <message>
        <source>Start on tab NAME (%1) and give it the files.</source>
        <translation>Mit dem Reiter NAME (%1) starten und ihm die Dateien übergeben.</translation>
    </message>
    <message>
        <source>PDF files to open.</source>
        <translation>Zu öffnende PDF-Dateien.</translation>
    </message>
    <message>
        <source>%1 / %2: next / previous tab. %3: select a file. %4: quit.</source>
        <translation>%1 / %2: nächster / vorheriger Reiter. %3: Datei auswählen. %4: beenden.</translation>
    </message>
    <message>
        <source>Runs the jobs of the Glorvane2025 window from a shell, with the same checks and messages.</source>
        <translation>Führt die Aufträge des Glorvane2025-Fensters in einer Shell aus, mit denselben Prüfungen und Meldungen.</translation>
    </message>
    <message>
        <source>commands:</source>
        <translation>Befehle:</translation>
    </message>
    <message>
        <source>Passwords are never command-line arguments: a command that needs one reads the first
line of standard input, or of file descriptor N (--password-fd N), or of a file
(--password-file PATH). Typing at a terminal is not echoed. AES-256 counts a
password&apos;s first 127 bytes (UTF-8), as the PDF standard says: a longer password
opens the file as well as those 127 bytes do, in any reader.

Exit status: 0 done; 1 failed, with one line on standard error; 2 usage error.
Progress goes to standard error when it is a terminal. See glorvane COMMAND --help.</source>
        <translation>Passwörter sind nie Argumente der Befehlszeile: Ein Befehl, der eines braucht, liest die
erste Zeile der Standardeingabe, des Dateideskriptors N (--password-fd N) oder einer Datei
(--password-file PFAD). Eingaben am Terminal werden nicht angezeigt. AES-256 zählt die
ersten 127 Bytes (UTF-8) eines Passworts, wie es der PDF-Standard vorsieht: Ein längeres
Passwort öffnet die Datei in jedem Programm ebenso wie diese 127 Bytes.

Rückgabewert: 0 erledigt; 1 fehlgeschlagen, mit einer Zeile auf der Standardfehlerausgabe;
2 falscher Aufruf. Der Fortschritt geht auf die Standardfehlerausgabe, wenn sie ein Terminal
ist. Siehe glorvane BEFEHL --help.</translation>
    </message>
    <message>
        <source>example:</source>
        <translation>Beispiel:</translation>
    </message>
    <message>
        <source>join PDFs, in the order given, into one</source>
        <translation>PDFs in der angegebenen Reihenfolge zu einem zusammenführen</translation>
    </message>
    <message>
        <source>Writes OUT: the pages of every IN in the order given, with their outlines and form fields.</source>
        <translation>Schreibt OUT: die Seiten jeder IN in der angegebenen Reihenfolge, mit Lesezeichen und Formularfeldern.</translation>
    </message>
    <message>
        <source>write a copy of a PDF without up to three page ranges</source>
        <translation>eine Kopie eines PDFs ohne bis zu drei Seitenbereiche schreiben</translation>
    </message>
    <message>
        <source>Writes OUT: the pages of IN outside the ranges From-To, as the Delete Pages tab reads
its six fields; &quot;-&quot; stands for a field left empty.</source>
        <translation>Schreibt OUT: die Seiten von IN außerhalb der Bereiche Von-Bis, so wie die Registerkarte
„Seiten löschen“ ihre sechs Felder liest; „-“ steht für ein leeres Feld.</translation>
    </message>
    <message>
        <source>replace pages START to END of a PDF, in place, by pages of another</source>
        <translation>Seiten START bis END eines PDFs direkt durch Seiten eines anderen ersetzen</translation>
    </message>
    <message>
        <source>Replaces pages START to END of BASE by as many pages of REPL from page FROM on, and
rewrites BASE in place after saving its untouched copy as BASE_original.pdf
(BASE is left as it is when the copy cannot be saved).</source>
        <translation>Ersetzt die Seiten START bis END von BASE durch ebenso viele Seiten von REPL ab Seite FROM
und schreibt BASE an Ort und Stelle neu, nachdem die unveränderte Kopie als BASE_original.pdf
gesichert ist (BASE bleibt unverändert, wenn die Kopie nicht gespeichert werden kann).</translation>
    </message>
    <message>
        <source>print the page count of a PDF as JSON</source>
        <translation>die Seitenzahl eines PDFs als JSON ausgeben</translation>
    </message>
    <message>
        <source>Prints {&quot;pages&quot;: N}, the number of pages of IN.</source>
        <translation>Gibt {&quot;pages&quot;: N} aus, die Seitenzahl von IN.</translation>
    </message>
    <message>
        <source>write a copy of a PDF protected with a password (AES-256)</source>
        <translation>eine mit Passwort geschützte Kopie eines PDFs schreiben (AES-256)</translation>
    </message>
    <message>
        <source>Writes OUT: every page, outline and form field of IN, protected with AES-256;
the password opens it. An empty password is refused (&quot;Password Required&quot;). Typed at a
terminal it is asked twice, and two different typings are refused (&quot;Password Dont Match&quot;).</source>
        <translation>Schreibt OUT: jede Seite, Gliederung und jedes Formularfeld von IN, mit AES-256 geschützt;
das Passwort öffnet sie. Ein leeres Passwort wird abgelehnt („Passwort erforderlich“). Am
Terminal wird es zweimal abgefragt, zwei verschiedene Eingaben werden abgelehnt
(„Passwörter stimmen nicht überein“).</translation>
    </message>
    <message>
        <source>write a copy of a protected PDF without its password</source>
        <translation>eine Kopie eines geschützten PDFs ohne Passwort schreiben</translation>
    </message>
    <message>
        <source>Opens IN with the password and writes OUT without protection. A file without a password
fails (&quot;The document has no password&quot;), a wrong password fails before anything is written.</source>
        <translation>Öffnet IN mit dem Passwort und schreibt OUT ohne Schutz. Eine Datei ohne Passwort schlägt
fehl („The document has no password“), ein falsches Passwort schlägt fehl, bevor etwas
geschrieben wird.</translation>
    </message>
    <message>
        <source>encrypt the PDFs a workbook lists, each with its own password</source>
        <translation>die in einer Arbeitsmappe aufgeführten PDFs verschlüsseln, jedes mit eigenem Passwort</translation>
    </message>
    <message>
        <source>WORKBOOK (.xlsx) has a header row, then one row per file: the PDF&apos;s name without &quot;.pdf&quot;
(the file lies beside the workbook) and its password. Each file is written encrypted
into OUTDIR (created when missing); the workbook is saved back with each name
filled green (done) or red (missing or failed). Prints the summary; the status is 1 when any listed file was
not encrypted.</source>
        <translation>ARBEITSMAPPE (.xlsx) hat eine Kopfzeile, dann eine Zeile je Datei: der Name der PDF ohne
„.pdf“ (die Datei liegt neben der Arbeitsmappe) und ihr Passwort. Jede Datei wird
verschlüsselt nach OUTDIR geschrieben (angelegt, wenn es fehlt); die Arbeitsmappe wird
zurückgespeichert, jeder Name grün (erledigt) oder rot (fehlt oder fehlgeschlagen) gefüllt.
Gibt die Zusammenfassung aus; der Rückgabewert ist 1, wenn eine aufgeführte Datei nicht
verschlüsselt wurde.</translation>
    </message>
    <message>
        <source>split a PDF into consecutive parts, or by up to three page ranges</source>
        <translation>ein PDF in aufeinanderfolgende Teile oder nach bis zu drei Seitenbereichen teilen</translation>
    </message>
    <message>
        <source>write a smaller copy of a PDF (page content compressed)</source>
        <translation type="vanished">eine kleinere Kopie eines PDFs schreiben (Seiteninhalt komprimiert)</translation>
    </message>
    <message>
        <source>Writes OUT: IN with its page content streams compressed.</source>
        <translation type="vanished">Schreibt OUT: IN mit komprimierten Seiteninhalten.</translation>
    </message>
    <message>
        <source>print the tables of chosen pages as JSON</source>
        <translation>die Tabellen ausgewählter Seiten als JSON ausgeben</translation>
    </message>
    <message>
        <source>write the tables of one page, or of all pages, as CSV</source>
        <translation>die Tabellen einer Seite oder aller Seiten als CSV schreiben</translation>
    </message>
    <message>
        <source>write the tables of chosen pages to a workbook, one sheet per table</source>
        <translation>die Tabellen ausgewählter Seiten in eine Arbeitsmappe schreiben, ein Blatt je Tabelle</translation>
    </message>
    <message>
        <source>stamp a translucent diagonal text on a range of pages</source>
        <translation>einen durchscheinenden diagonalen Text auf einen Seitenbereich stempeln</translation>
    </message>
    <message>
        <source>Writes OUT: IN with TEXT stamped diagonally across pages START to END (brought into
the document, swapped when reversed). COLOUR is #rrggbb; any other text, and no
COLOUR, stamps grey.</source>
        <translation>Schreibt OUT: IN mit TEXT diagonal über die Seiten START bis END gestempelt (in das
Dokument geholt, vertauscht, wenn umgekehrt). FARBE ist #rrggbb; jeder andere Text und
keine FARBE stempeln grau.</translation>
    </message>
    <message>
        <source>PDF Encription File</source>
        <translation>PDF-Verschlüsselung</translation>
    </message>
    <message>
        <source>Keep images as they are</source>
        <translation>Bilder unverändert lassen</translation>
    </message>
    <message>
        <source>Smaller images for print (300 ppi)</source>
        <translation>Kleinere Bilder für den Druck (300 ppi)</translation>
    </message>
    <message>
        <source>Smallest images for email (150 ppi)</source>
        <translation>Kleinste Bilder für E-Mail (150 ppi)</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>What Reduce Size does with the pictures: kept as they are, or brought down to the resolution they are printed at (300 ppi) or read on a screen at (150 ppi); text, links, forms and the rest of the document stay as they are</source>
        <translation>Was „Reduce Size“ mit den Bildern macht: unverändert lassen oder auf die Auflösung bringen, in der sie gedruckt (300 ppi) oder am Bildschirm gelesen werden (150 ppi); Text, Links, Formulare und der Rest des Dokuments bleiben, wie sie sind</translation>
    </message>
    <message>
        <source>Join tables continued over pages</source>
        <translation>Über Seiten fortgesetzte Tabellen zusammenfügen</translation>
    </message>
    <message>
        <source>A table that goes on over the next page becomes one table, its header once, in the CSV or the workbook written beside the source</source>
        <translation>Eine Tabelle, die auf der nächsten Seite weitergeht, wird eine Tabelle mit einmaliger Kopfzeile, in der CSV-Datei oder der Arbeitsmappe neben der Quelle</translation>
    </message>
    <message>
        <source>write a smaller copy of a PDF (page content compressed, pictures too)</source>
        <translation>eine kleinere Kopie einer PDF schreiben (Seiteninhalt komprimiert, auch Bilder)</translation>
    </message>
    <message>
        <source>Writes OUT: IN with its page content streams compressed. --images chooses what
happens to the pictures: lossless (the default) keeps them as they are; print
brings those drawn above 300 ppi down to 300 with high JPEG quality; email down
to 150 ppi with lower quality, and scanned pages to 200 ppi, at which text
recognition still reads them. One-bit scans are coded losslessly (CCITT G4);
everything else in the document stays as it is.</source>
        <translation>Schreibt OUT: IN mit komprimierten Seiteninhalten. --images wählt, was mit den Bildern
geschieht: lossless (Vorgabe) lässt sie, wie sie sind; print bringt die über 300 ppi
gezeichneten auf 300 mit hoher JPEG-Qualität; email auf 150 ppi mit geringerer Qualität,
gescannte Seiten auf 200 ppi, bei denen die Texterkennung sie noch liest. Einfarbige
Scans werden verlustfrei codiert (CCITT G4); alles andere im Dokument bleibt, wie es ist.</translation>
    </message>
</context>
</TS>
