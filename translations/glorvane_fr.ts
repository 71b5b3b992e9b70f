<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Glorvane</name>
    <message>
        <source>Select a File</source>
        <translation>Choisir un fichier</translation>
    </message>
    <message>
        <source>PDF Files</source>
        <translation>Fichiers PDF</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>The job was cancelled.</source>
        <translation>La tâche a été annulée.</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Annulation...</translation>
    </message>
    <message>
        <source>A job is still running. Cancel it and quit?</source>
        <translation>Une tâche est en cours. L’annuler et quitter ?</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>Lecture de %1</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Choisir le fichier</translation>
    </message>
    <message>
        <source>Encrypt Multiple files with Multiple Password</source>
        <translation>Chiffrer plusieurs fichiers avec leurs propres mots de passe</translation>
    </message>
    <message>
        <source>PDF Password Encryption (Multiple File) </source>
        <translation>Protection PDF par mot de passe (plusieurs fichiers) </translation>
    </message>
    <message>
        <source>File List:</source>
        <translation>Liste des fichiers :</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Confirm Password:</source>
        <translation>Confirmer le mot de passe :</translation>
    </message>
    <message>
        <source>Note: Destination File Location will be the same as Source File Location</source>
        <translation>Remarque : le fichier de destination est enregistré dans le dossier du fichier source</translation>
    </message>
    <message>
        <source>Add PDFs to the file list</source>
        <translation>Ajouter des PDF à la liste des fichiers</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Vider la liste</translation>
    </message>
    <message>
        <source>Empties the file list; no file is changed</source>
        <translation>Vide la liste des fichiers ; aucun fichier n’est modifié</translation>
    </message>
    <message>
        <source>Encrypt Files</source>
        <translation>Chiffrer les fichiers</translation>
    </message>
    <message>
        <source>Protects every listed file with the password and saves each beside its source as name_Encrypted.pdf</source>
        <translation>Protège chaque fichier de la liste par le mot de passe et l’enregistre à côté de sa source sous nom_Encrypted.pdf</translation>
    </message>
    <message>
        <source>Decrypt Multipe Files (Remove Password)</source>
        <translation>Déchiffrer plusieurs fichiers (retirer le mot de passe)</translation>
    </message>
    <message>
        <source>Opens every listed file with the password and saves each without one beside its source as name_Decrypted.pdf</source>
        <translation>Ouvre chaque fichier de la liste avec le mot de passe et l’enregistre sans mot de passe à côté de sa source sous nom_Decrypted.pdf</translation>
    </message>
    <message>
        <source>Choose a workbook of file names and their passwords: each file is saved protected with its own password in Glorvane-Encrypt in your documents folder, and the workbook marks each name green or red</source>
        <translation>Choisir un classeur de noms de fichiers et de mots de passe : chaque fichier est enregistré, protégé par son propre mot de passe, dans Glorvane-Encrypt de votre dossier Documents, et le classeur marque chaque nom en vert ou en rouge</translation>
    </message>
    <message>
        <source>Decrypt Files</source>
        <translation>Déchiffrer les fichiers</translation>
    </message>
    <message>
        <source>PDF Encrypted</source>
        <translation>PDF chiffré</translation>
    </message>
    <message>
        <source>Success!! The File is Encrypted. File Name: </source>
        <translation>Succès !! Le fichier est chiffré. Nom du fichier : </translation>
    </message>
    <message>
        <source>PDF Decrypted</source>
        <translation>PDF déchiffré</translation>
    </message>
    <message>
        <source>Success!! The Password has been removed from the PDF</source>
        <translation>Succès !! Le mot de passe a été retiré du PDF</translation>
    </message>
    <message>
        <source>File Error!! Please select a valid file</source>
        <translation>Erreur de fichier !! Veuillez choisir un fichier valide</translation>
    </message>
    <message>
        <source>Password encryption</source>
        <translation>Protection par mot de passe</translation>
    </message>
    <message>
        <source>Password Required</source>
        <translation>Mot de passe requis</translation>
    </message>
    <message>
        <source>Password Error</source>
        <translation>Erreur de mot de passe</translation>
    </message>
    <message>
        <source>Password Dont Match</source>
        <translation>Les mots de passe ne correspondent pas</translation>
    </message>
    <message>
        <source>Password Decryption</source>
        <translation>Déchiffrement</translation>
    </message>
    <message>
        <source>PDF Decrypt</source>
        <translation>Déchiffrer le PDF</translation>
    </message>
    <message>
        <source>The Password is Incorrect! Please try again</source>
        <translation>Le mot de passe est incorrect ! Veuillez réessayer</translation>
    </message>
    <message>
        <source>Error In File</source>
        <translation>Erreur dans le fichier</translation>
    </message>
    <message>
        <source>An error occurred: </source>
        <translation>Une erreur s’est produite : </translation>
    </message>
    <message>
        <source>PDF Password Encryption (Single File) </source>
        <translation>Protection PDF par mot de passe (un fichier) </translation>
    </message>
    <message>
        <source>Source Filename:</source>
        <translation>Fichier source :</translation>
    </message>
    <message>
        <source>Destination File Name:</source>
        <translation>Fichier de destination :</translation>
    </message>
    <message>
        <source>Choose the PDF to encrypt or decrypt</source>
        <translation>Choisir le PDF à chiffrer ou déchiffrer</translation>
    </message>
    <message>
        <source>Encrypt File</source>
        <translation>Chiffrer le fichier</translation>
    </message>
    <message>
        <source>Protects the source with the password and saves it beside the source as name_Encrypted.pdf</source>
        <translation>Protège la source par le mot de passe et l’enregistre à côté de la source sous nom_Encrypted.pdf</translation>
    </message>
    <message>
        <source>Decrypt File (Remove Password)</source>
        <translation>Déchiffrer le fichier (retirer le mot de passe)</translation>
    </message>
    <message>
        <source>Opens the source with the password and saves it without one beside the source as name_Decrypted.pdf</source>
        <translation>Ouvre la source avec le mot de passe et l’enregistre sans mot de passe à côté de la source sous nom_Decrypted.pdf</translation>
    </message>
    <message>
        <source>Decrypt File</source>
        <translation>Déchiffrer le fichier</translation>
    </message>
    <message>
        <source>Success!! The File is Encrypted</source>
        <translation>Succès !! Le fichier est chiffré</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Failed to read Excel file: </source>
        <translation>Impossible de lire le fichier Excel : </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>No file selected!</source>
        <translation>Aucun fichier choisi !</translation>
    </message>
    <message>
        <source>Excel file must have at least two columns!</source>
        <translation>Le fichier Excel doit avoir au moins deux colonnes !</translation>
    </message>
    <message>
        <source>Failed to save Excel file: </source>
        <translation>Impossible d’enregistrer le fichier Excel : </translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <source>Delete Selected Pages from PDF</source>
        <translation>Supprimer des pages du PDF</translation>
    </message>
    <message>
        <source>(Set1) From Page:</source>
        <translation>(Série 1) De la page :</translation>
    </message>
    <message>
        <source>(Set1) To Page:</source>
        <translation>(Série 1) À la page :</translation>
    </message>
    <message>
        <source>(Set2) From Page:</source>
        <translation>(Série 2) De la page :</translation>
    </message>
    <message>
        <source>(Set2) To Page:</source>
        <translation>(Série 2) À la page :</translation>
    </message>
    <message>
        <source>(Set3) From Page:</source>
        <translation>(Série 3) De la page :</translation>
    </message>
    <message>
        <source>(Set3) To Page:</source>
        <translation>(Série 3) À la page :</translation>
    </message>
    <message>
        <source>Choose the PDF to delete pages from</source>
        <translation>Choisir le PDF dont supprimer des pages</translation>
    </message>
    <message>
        <source>Delete Page(s)</source>
        <translation>Supprimer la/les page(s)</translation>
    </message>
    <message>
        <source>Saves a copy without the pages of the sets beside the source as name_Updated.pdf; the source is not changed</source>
        <translation>Enregistre une copie sans les pages des séries à côté de la source sous nom_Updated.pdf ; la source n’est pas modifiée</translation>
    </message>
    <message>
        <source>Delete Pages</source>
        <translation>Supprimer des pages</translation>
    </message>
    <message>
        <source>Please Enter proper Start and End Page</source>
        <translation>Veuillez saisir une page de début et de fin valides</translation>
    </message>
    <message>
        <source>Error!! (Set%1) From Page is greater than To Page. Nothing was deleted and no file was written.</source>
        <translation>Erreur !! (Série %1) La page de début dépasse la page de fin. Rien n’a été supprimé et aucun fichier n’a été écrit.</translation>
    </message>
    <message>
        <source>Error!! The selected pages are all the pages of the file, and a PDF needs at least one page. No file was written.</source>
        <translation>Erreur !! Les pages choisies sont toutes les pages du fichier, et un PDF doit avoir au moins une page. Aucun fichier n’a été écrit.</translation>
    </message>
    <message>
        <source>Success!! Selected Page(s) Deleted. File saved as:</source>
        <translation>Succès !! Page(s) supprimée(s). Fichier enregistré sous :</translation>
    </message>
    <message>
        <source>Error Opening File</source>
        <translation>Erreur à l’ouverture du fichier</translation>
    </message>
    <message>
        <source>An error occurred accessing the file: </source>
        <translation>Une erreur s’est produite en accédant au fichier : </translation>
    </message>
    <message>
        <source>MERGE PDF FILES</source>
        <translation>FUSIONNER DES FICHIERS PDF</translation>
    </message>
    <message>
        <source>List of Files</source>
        <translation>Liste des fichiers</translation>
    </message>
    <message>
        <source>Add PDFs to the list of files</source>
        <translation>Ajouter des PDF à la liste des fichiers</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Moves the selected file one place up the list</source>
        <translation>Monte le fichier choisi d’une place dans la liste</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Moves the selected file one place down the list</source>
        <translation>Descend le fichier choisi d’une place dans la liste</translation>
    </message>
    <message>
        <source>Empties the list of files; no file is changed</source>
        <translation>Vide la liste des fichiers ; aucun fichier n’est modifié</translation>
    </message>
    <message>
        <source>Merge Files</source>
        <translation>Fusionner les fichiers</translation>
    </message>
    <message>
        <source>Joins the listed files, in the order shown, into MergedFile.pdf in the folder of the first listed file</source>
        <translation>Réunit les fichiers de la liste, dans l’ordre affiché, en MergedFile.pdf dans le dossier du premier fichier</translation>
    </message>
    <message>
        <source>Merge Pages</source>
        <translation>Fusionner des pages</translation>
    </message>
    <message>
        <source>PDF Merging</source>
        <translation>Fusion de PDF</translation>
    </message>
    <message>
        <source>Sucess!! Files Merged successfully and saved in same folder with name as -&quot;MergedFile&quot;</source>
        <translation>Succès !! Fichiers fusionnés et enregistrés dans le même dossier sous le nom -&quot;MergedFile&quot;</translation>
    </message>
    <message>
        <source>An error occurred opening one of the files: </source>
        <translation>Une erreur s’est produite à l’ouverture d’un des fichiers : </translation>
    </message>
    <message>
        <source>Replace Selected Pages from PDF</source>
        <translation>Remplacer des pages du PDF</translation>
    </message>
    <message>
        <source>Base File:</source>
        <translation>Fichier de base :</translation>
    </message>
    <message>
        <source>Replace Pages:</source>
        <translation>Remplacer les pages :</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>À :</translation>
    </message>
    <message>
        <source>Replace From File:</source>
        <translation>Remplacer depuis le fichier :</translation>
    </message>
    <message>
        <source>From Pages:</source>
        <translation>Depuis les pages :</translation>
    </message>
    <message>
        <source>Choose the base file whose pages are replaced</source>
        <translation>Choisir le fichier de base dont les pages sont remplacées</translation>
    </message>
    <message>
        <source>Choose the file the new pages come from</source>
        <translation>Choisir le fichier d’où viennent les nouvelles pages</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Replaces the pages of the base file in place; before its first replace the untouched base file is saved beside it as name_original.pdf</source>
        <translation>Remplace les pages directement dans le fichier de base ; avant le premier remplacement, le fichier de base intact est enregistré à côté sous nom_original.pdf</translation>
    </message>
    <message>
        <source>Replace Pages</source>
        <translation>Remplacer des pages</translation>
    </message>
    <message>
        <source>Error!! Cannot save the copy </source>
        <translation>Erreur !! Impossible d’enregistrer la copie </translation>
    </message>
    <message>
        <source>: </source>
        <translation> : </translation>
    </message>
    <message>
        <source>
The base file was not changed.</source>
        <translation>
Le fichier de base n’a pas été modifié.</translation>
    </message>
    <message>
        <source>Page Error</source>
        <translation>Erreur de page</translation>
    </message>
    <message>
        <source>Invalid Page Number</source>
        <translation>Numéro de page non valide</translation>
    </message>
    <message>
        <source>Success!! Selected Page(s) Replace. File saved as:</source>
        <translation>Succès !! Page(s) remplacée(s). Fichier enregistré sous :</translation>
    </message>
    <message>
        <source>Watermark Colour</source>
        <translation>Couleur du filigrane</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>Landscape Wide</source>
        <translation>Paysage large</translation>
    </message>
    <message>
        <source>Could not read PDF: </source>
        <translation>Impossible de lire le PDF : </translation>
    </message>
    <message>
        <source>#Pages</source>
        <translation>#Pages</translation>
    </message>
    <message>
        <source>Watermark Texts</source>
        <translation>Textes du filigrane</translation>
    </message>
    <message>
        <source>Choose the PDF to watermark</source>
        <translation>Choisir le PDF à filigraner</translation>
    </message>
    <message>
        <source>Watermark Pages:</source>
        <translation>Pages à filigraner :</translation>
    </message>
    <message>
        <source>Page Orientation:</source>
        <translation>Orientation :</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Choisir la couleur</translation>
    </message>
    <message>
        <source>Choose the colour of the watermark text</source>
        <translation>Choisir la couleur du texte du filigrane</translation>
    </message>
    <message>
        <source>Watermark Text:</source>
        <translation>Texte du filigrane :</translation>
    </message>
    <message>
        <source>Add Text and Press Enter</source>
        <translation>Saisir le texte et appuyer sur Entrée</translation>
    </message>
    <message>
        <source>(if required)</source>
        <translation>(si nécessaire)</translation>
    </message>
    <message>
        <source>Add Multiple Watermark and Protect</source>
        <translation>Ajouter plusieurs filigranes et protéger</translation>
    </message>
    <message>
        <source>Saves one stamped copy per listed text, protected with the password when one is given, as name-text.pdf in Glorvane in your documents folder</source>
        <translation>Enregistre une copie filigranée par texte de la liste, protégée par le mot de passe s’il est donné, sous nom-texte.pdf dans Glorvane de votre dossier Documents</translation>
    </message>
    <message>
        <source>Empties the list of watermark texts</source>
        <translation>Vide la liste des textes du filigrane</translation>
    </message>
    <message>
        <source>Watermark Pages in Multiple PDF Documents and Protect with Password</source>
        <translation>Filigraner plusieurs documents PDF et les protéger par mot de passe</translation>
    </message>
    <message>
        <source>Multiple Watermark</source>
        <translation>Filigranes multiples</translation>
    </message>
    <message>
        <source>Complete!</source>
        <translation>Terminé !</translation>
    </message>
    <message>
        <source>Please add at least one watermark text.</source>
        <translation>Veuillez ajouter au moins un texte de filigrane.</translation>
    </message>
    <message>
        <source>Watermark Pages in PDF Document</source>
        <translation>Filigraner des pages du document PDF</translation>
    </message>
    <message>
        <source>#pages</source>
        <translation>#pages</translation>
    </message>
    <message>
        <source>Page Orientation</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>Watermark Text</source>
        <translation>Texte du filigrane</translation>
    </message>
    <message>
        <source>Add Watermark</source>
        <translation>Ajouter le filigrane</translation>
    </message>
    <message>
        <source>Stamps the text across the pages and saves the copy as name_watermark.pdf in Glorvane in your documents folder</source>
        <translation>Appose le texte en travers des pages et enregistre la copie sous nom_watermark.pdf dans Glorvane de votre dossier Documents</translation>
    </message>
    <message>
        <source>Success! Selected page(s) watermarked.
File saved as:
</source>
        <translation>Succès ! Page(s) filigranée(s).
Fichier enregistré sous :
</translation>
    </message>
    <message>
        <source>Reduce File Size</source>
        <translation>Réduire la taille du fichier</translation>
    </message>
    <message>
        <source>Choose the PDF to make smaller</source>
        <translation>Choisir le PDF à réduire</translation>
    </message>
    <message>
        <source>Reduce Size</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Saves a smaller copy beside the source as name_reduced.pdf; the source is not changed</source>
        <translation>Enregistre une copie plus petite à côté de la source sous nom_reduced.pdf ; la source n’est pas modifiée</translation>
    </message>
    <message>
        <source>Reduce PDF Size</source>
        <translation>Réduire le PDF</translation>
    </message>
    <message>
        <source>File Size reduces successfuly. File stored as : </source>
        <translation>Taille du fichier réduite. Fichier enregistré sous : </translation>
    </message>
    <message>
        <source>(Set%1) From Page:</source>
        <translation>(Série %1) De la page :</translation>
    </message>
    <message>
        <source>(Set%1) To Page:</source>
        <translation>(Série %1) À la page :</translation>
    </message>
    <message>
        <source>Split PDF / Extract Pages</source>
        <translation>Diviser le PDF / extraire des pages</translation>
    </message>
    <message>
        <source>Choose the PDF to split</source>
        <translation>Choisir le PDF à diviser</translation>
    </message>
    <message>
        <source>No. of PDFs:</source>
        <translation>Nombre de PDF :</translation>
    </message>
    <message>
        <source>Split PDF</source>
        <translation>Diviser le PDF</translation>
    </message>
    <message>
        <source>Saves the parts beside the source as name_1_split.pdf, name_2_split.pdf and so on; the source is not changed</source>
        <translation>Enregistre les parties à côté de la source sous nom_1_split.pdf, nom_2_split.pdf, etc. ; la source n’est pas modifiée</translation>
    </message>
    <message>
        <source>Invalid Page Numbers</source>
        <translation>Numéros de page non valides</translation>
    </message>
    <message>
        <source>Split Pages</source>
        <translation>Diviser des pages</translation>
    </message>
    <message>
        <source>Success!! The file is split. File are saved as: </source>
        <translation>Succès !! Le fichier est divisé. Fichiers enregistrés sous : </translation>
    </message>
    <message>
        <source>Please enter a No. of PDFs from 1 to </source>
        <translation>Veuillez saisir un nombre de PDF de 1 à </translation>
    </message>
    <message>
        <source>, the page count</source>
        <translation>, le nombre de pages</translation>
    </message>
    <message>
        <source>Success!! PDF file Split Successfuly. New File Name:</source>
        <translation>Succès !! Fichier PDF divisé. Nouveau nom de fichier :</translation>
    </message>
    <message>
        <source>Extract All Tables from PDF</source>
        <translation>Extraire tous les tableaux du PDF</translation>
    </message>
    <message>
        <source>Choose the PDF to extract tables from</source>
        <translation>Choisir le PDF dont extraire les tableaux</translation>
    </message>
    <message>
        <source>Page Number(s)[1,2,3]:</source>
        <translation>Numéro(s) de page[1,2,3] :</translation>
    </message>
    <message>
        <source>Page Range[2-5]:</source>
        <translation>Plage de pages[2-5] :</translation>
    </message>
    <message>
        <source>Extract Tables (Single Page)</source>
        <translation>Extraire les tableaux (une page)</translation>
    </message>
    <message>
        <source>Saves the tables of the page number given (or of every page) as CSV beside the source: name_tables.csv, with the page number before _tables</source>
        <translation>Enregistre les tableaux de la page donnée (ou de toutes les pages) en CSV à côté de la source : nom_tables.csv, avec le numéro de page avant _tables</translation>
    </message>
    <message>
        <source>Extract Tables (Multiple Pages)</source>
        <translation>Extraire les tableaux (plusieurs pages)</translation>
    </message>
    <message>
        <source>Saves the tables of the page numbers given, one sheet each, as a workbook beside the source: name, the page numbers, _tables.xlsx</source>
        <translation>Enregistre les tableaux des pages données, une feuille chacun, dans un classeur à côté de la source : nom, numéros de page, _tables.xlsx</translation>
    </message>
    <message>
        <source>Method 3-Extract Tables (Single / Multiple Pages)</source>
        <translation>Méthode 3-Extraire les tableaux (une / plusieurs pages)</translation>
    </message>
    <message>
        <source>Saves the tables of the page range given (or of every page), one sheet each, as a workbook beside the source: name_tables.xlsx</source>
        <translation>Enregistre les tableaux de la plage donnée (ou de toutes les pages), une feuille chacun, dans un classeur à côté de la source : nom_tables.xlsx</translation>
    </message>
    <message>
        <source>Extract Tables</source>
        <translation>Extraire des tableaux</translation>
    </message>
    <message>
        <source>Error In Table Extraction</source>
        <translation>Erreur d’extraction des tableaux</translation>
    </message>
    <message>
        <source>Tables Extracted Successfully and stored in: </source>
        <translation>Tableaux extraits et enregistrés dans : </translation>
    </message>
    <message>
        <source>Error!! Extract Tables</source>
        <translation>Erreur !! Extraire des tableaux</translation>
    </message>
    <message>
        <source>Error!! Invalid File Name</source>
        <translation>Erreur !! Nom de fichier non valide</translation>
    </message>
    <message>
        <source>PDF Utility - Glorvane2025 - V8.0</source>
        <translation>Utilitaire PDF - Glorvane2025 - V8.0</translation>
    </message>
    <message>
        <source>Encrypt Single File</source>
        <translation>Chiffrer un fichier</translation>
    </message>
    <message>
        <source>Encrypt Multiple Files</source>
        <translation>Chiffrer plusieurs fichiers</translation>
    </message>
    <message>
        <source>Merge PDFs</source>
        <translation>Fusionner des PDF</translation>
    </message>
    <message>
        <source>Watermark Pages</source>
        <translation>Filigrane</translation>
    </message>
    <message>
        <source>Watermark Multiple</source>
        <translation>Filigranes multiples</translation>
    </message>
    <message>
        <source>The utility always creates a new file so the original file is secured, however it is still advised to save the copy of original file first.</source>
        <translation>L’utilitaire crée toujours un nouveau fichier, l’original est donc préservé ; il est néanmoins conseillé d’en enregistrer d’abord une copie.</translation>
    </message>
    <message>
        <source>Glorvane2025 - PDF Utility, built by the Glorvane desktop tools team</source>
        <translation>Glorvane2025 - Utilitaire PDF, réalisé par l’équipe des outils de bureau Glorvane</translation>
    </message>
    <message>
        <source>For queries please contact</source>
        <translation>Pour toute question, veuillez contacter</translation>
    </message>
    <message>
        <source>the Glorvane service desk</source>
        <translation>le service d’assistance Glorvane</translation>
    </message>
    <message>
        <source>PDF Utility: passwords, merging, pages, watermarks, splitting, size and tables, one tab each.</source>
        <translation>Utilitaire PDF : mots de passe, fusion, pages, filigranes, division, taille et tableaux, un onglet chacun.</translation>
    </message>
    <message>
        <source>Start on tab NAME (%1) and give it the files.</source>
        <translation>Démarrer sur l’onglet NAME (%1) et lui donner les fichiers.</translation>
    </message>
    <message>
        <source>PDF files to open.</source>
        <translation>Fichiers PDF à ouvrir.</translation>
    </message>
    <message>
        <source>%1 / %2: next / previous tab. %3: select a file. %4: quit.</source>
        <translation>%1 / %2 : onglet suivant / précédent. %3 : choisir un fichier. %4 : quitter.</translation>
    </message>
    <message>
        <source>Runs the jobs of the Glorvane2025 window from a shell, with the same checks and messages.</source>
        <translation>Exécute les tâches de la fenêtre Glorvane2025 depuis un shell, avec les mêmes contrôles et messages.</translation>
    </message>
    <message>
        <source>commands:</source>
        <translation>commandes :</translation>
    </message>
    <message>
        <source>Passwords are never command-line arguments: a command that needs one reads the first
line of standard input, or of file descriptor N (--password-fd N), or of a file
(--password-file PATH). Typing at a terminal is not echoed. AES-256 counts a
password&apos;s first 127 bytes (UTF-8), as the PDF standard says: a longer password
opens the file as well as those 127 bytes do, in any reader.

Exit status: 0 done; 1 failed, with one line on standard error; 2 usage error.
Progress goes to standard error when it is a terminal. See glorvane COMMAND --help.</source>
        <translation>Les mots de passe ne sont jamais des arguments de la ligne de commande : une commande qui en
a besoin lit la première ligne de l&apos;entrée standard, du descripteur de fichier N
(--password-fd N) ou d&apos;un fichier (--password-file CHEMIN). La saisie au terminal n&apos;est pas
affichée. AES-256 compte les 127 premiers octets (UTF-8) d&apos;un mot de passe, comme le dit la
norme PDF : un mot de passe plus long ouvre le fichier aussi bien que ces 127 octets, dans
tout lecteur.

Code de sortie : 0 fait ; 1 échec, avec une ligne sur la sortie d&apos;erreur ; 2 mauvais usage.
La progression va sur la sortie d&apos;erreur quand c&apos;est un terminal. Voir glorvane COMMANDE --help.</translation>
    </message>
    <message>
        <source>example:</source>
        <translation>exemple :</translation>
    </message>
    <message>
        <source>join PDFs, in the order given, into one</source>
        <translation>réunir des PDF, dans l’ordre donné, en un seul</translation>
    </message>
    <message>
        <source>Writes OUT: the pages of every IN in the order given, with their outlines and form fields.</source>
        <translation>Écrit OUT : les pages de chaque IN dans l’ordre donné, avec leurs signets et champs de formulaire.</translation>
    </message>
    <message>
        <source>write a copy of a PDF without up to three page ranges</source>
        <translation>écrire une copie d’un PDF sans jusqu’à trois plages de pages</translation>
    </message>
    <message>
        <source>Writes OUT: the pages of IN outside the ranges From-To, as the Delete Pages tab reads
its six fields; &quot;-&quot; stands for a field left empty.</source>
        <translation>Écrit OUT : les pages de IN hors des plages De-À, comme l&apos;onglet « Supprimer des pages » lit
ses six champs ; « - » tient lieu d&apos;un champ laissé vide.</translation>
    </message>
    <message>
        <source>replace pages START to END of a PDF, in place, by pages of another</source>
        <translation>remplacer les pages START à END d’un PDF, sur place, par des pages d’un autre</translation>
    </message>
    <message>
        <source>Replaces pages START to END of BASE by as many pages of REPL from page FROM on, and
rewrites BASE in place after saving its untouched copy as BASE_original.pdf
(BASE is left as it is when the copy cannot be saved).</source>
        <translation>Remplace les pages START à END de BASE par autant de pages de REPL à partir de la page FROM,
et réécrit BASE sur place après avoir enregistré sa copie intacte sous BASE_original.pdf
(BASE reste tel quel quand la copie ne peut pas être enregistrée).</translation>
    </message>
    <message>
        <source>print the page count of a PDF as JSON</source>
        <translation>afficher le nombre de pages d’un PDF en JSON</translation>
    </message>
    <message>
        <source>Prints {&quot;pages&quot;: N}, the number of pages of IN.</source>
        <translation>Affiche {&quot;pages&quot;: N}, le nombre de pages de IN.</translation>
    </message>
    <message>
        <source>write a copy of a PDF protected with a password (AES-256)</source>
        <translation>écrire une copie d’un PDF protégée par mot de passe (AES-256)</translation>
    </message>
    <message>
        <source>Writes OUT: every page, outline and form field of IN, protected with AES-256;
the password opens it. An empty password is refused (&quot;Password Required&quot;). Typed at a
terminal it is asked twice, and two different typings are refused (&quot;Password Dont Match&quot;).</source>
        <translation>Écrit OUT : chaque page, signet et champ de formulaire de IN, protégés par AES-256 ;
le mot de passe l&apos;ouvre. Un mot de passe vide est refusé (« Mot de passe requis »). Saisi au
terminal, il est demandé deux fois, et deux saisies différentes sont refusées
(« Les mots de passe ne correspondent pas »).</translation>
    </message>
    <message>
        <source>write a copy of a protected PDF without its password</source>
        <translation>écrire une copie d’un PDF protégé sans son mot de passe</translation>
    </message>
    <message>
        <source>Opens IN with the password and writes OUT without protection. A file without a password
fails (&quot;The document has no password&quot;), a wrong password fails before anything is written.</source>
        <translation>Ouvre IN avec le mot de passe et écrit OUT sans protection. Un fichier sans mot de passe
échoue (« The document has no password »), un mauvais mot de passe échoue avant toute
écriture.</translation>
    </message>
    <message>
        <source>encrypt the PDFs a workbook lists, each with its own password</source>
        <translation>chiffrer les PDF listés dans un classeur, chacun avec son mot de passe</translation>
    </message>
    <message>
        <source>WORKBOOK (.xlsx) has a header row, then one row per file: the PDF&apos;s name without &quot;.pdf&quot;
(the file lies beside the workbook) and its password. Each file is written encrypted
into OUTDIR (created when missing); the workbook is saved back with each name
filled green (done) or red (missing or failed). Prints the summary; the status is 1 when any listed file was
not encrypted.</source>
        <translation>CLASSEUR (.xlsx) a une ligne d&apos;en-tête, puis une ligne par fichier : le nom du PDF sans
« .pdf » (le fichier est à côté du classeur) et son mot de passe. Chaque fichier est écrit
chiffré dans OUTDIR (créé s&apos;il manque) ; le classeur est réenregistré, chaque nom rempli
de vert (fait) ou de rouge (absent ou en échec). Affiche le résumé ; le code de sortie est 1
quand un fichier de la liste n&apos;a pas été chiffré.</translation>
    </message>
    <message>
        <source>split a PDF into consecutive parts, or by up to three page ranges</source>
        <translation>diviser un PDF en parties successives, ou selon jusqu’à trois plages de pages</translation>
    </message>
    <message>
        <source>write a smaller copy of a PDF (page content compressed)</source>
        <translation type="vanished">écrire une copie plus petite d’un PDF (contenu des pages compressé)</translation>
    </message>
    <message>
        <source>Writes OUT: IN with its page content streams compressed.</source>
        <translation type="vanished">Écrit OUT : IN avec le contenu de ses pages compressé.</translation>
    </message>
    <message>
        <source>print the tables of chosen pages as JSON</source>
        <translation>afficher les tableaux des pages choisies en JSON</translation>
    </message>
    <message>
        <source>write the tables of one page, or of all pages, as CSV</source>
        <translation>écrire les tableaux d’une page, ou de toutes, en CSV</translation>
    </message>
    <message>
        <source>write the tables of chosen pages to a workbook, one sheet per table</source>
        <translation>écrire les tableaux des pages choisies dans un classeur, une feuille par tableau</translation>
    </message>
    <message>
        <source>stamp a translucent diagonal text on a range of pages</source>
        <translation>apposer un texte diagonal translucide sur une plage de pages</translation>
    </message>
    <message>
        <source>Writes OUT: IN with TEXT stamped diagonally across pages START to END (brought into
the document, swapped when reversed). COLOUR is #rrggbb; any other text, and no
COLOUR, stamps grey.</source>
        <translation>Écrit OUT : IN avec TEXTE tamponné en diagonale sur les pages START à END (ramenées dans
le document, échangées si inversées). COULEUR est #rrggbb ; tout autre texte, et pas de
COULEUR, tamponne en gris.</translation>
    </message>
    <message>
        <source>PDF Encription File</source>
        <translation>Chiffrement PDF</translation>
    </message>
    <message>
        <source>Keep images as they are</source>
        <translation>Garder les images telles quelles</translation>
    </message>
    <message>
        <source>Smaller images for print (300 ppi)</source>
        <translation>Images plus petites pour l&apos;impression (300 ppi)</translation>
    </message>
    <message>
        <source>Smallest images for email (150 ppi)</source>
        <translation>Images les plus petites pour l&apos;e-mail (150 ppi)</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>What Reduce Size does with the pictures: kept as they are, or brought down to the resolution they are printed at (300 ppi) or read on a screen at (150 ppi); text, links, forms and the rest of the document stay as they are</source>
        <translation>Ce que « Reduce Size » fait des images : gardées telles quelles, ou ramenées à la résolution à laquelle elles sont imprimées (300 ppi) ou lues à l&apos;écran (150 ppi) ; le texte, les liens, les formulaires et le reste du document restent tels quels</translation>
    </message>
    <message>
        <source>Join tables continued over pages</source>
        <translation>Joindre les tableaux qui continuent sur la page suivante</translation>
    </message>
    <message>
        <source>A table that goes on over the next page becomes one table, its header once, in the CSV or the workbook written beside the source</source>
        <translation>Un tableau qui se poursuit sur la page suivante devient un seul tableau, son en-tête une fois, dans le CSV ou le classeur écrit à côté de la source</translation>
    </message>
    <message>
        <source>write a smaller copy of a PDF (page content compressed, pictures too)</source>
        <translation>écrire une copie plus petite d&apos;un PDF (contenu des pages compressé, images aussi)</translation>
    </message>
    <message>
        <source>Writes OUT: IN with its page content streams compressed. --images chooses what
happens to the pictures: lossless (the default) keeps them as they are; print
brings those drawn above 300 ppi down to 300 with high JPEG quality; email down
to 150 ppi with lower quality, and scanned pages to 200 ppi, at which text
recognition still reads them. One-bit scans are coded losslessly (CCITT G4);
everything else in the document stays as it is.</source>
        <translation>Écrit OUT : IN avec le contenu de ses pages compressé. --images choisit ce que deviennent
les images : lossless (par défaut) les garde telles quelles ; print ramène celles dessinées
au-delà de 300 ppi à 300 avec une haute qualité JPEG ; email à 150 ppi avec une qualité
moindre, et les pages numérisées à 200 ppi, où la reconnaissance de texte les lit encore.
Les numérisations en un bit sont codées sans perte (CCITT G4) ; tout le reste du document
reste tel quel.</translation>
    </message>
</context>
</TS>
