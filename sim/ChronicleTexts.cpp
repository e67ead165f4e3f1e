// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/Chronicle.h"

#include "sim/Marked.h"

namespace marvola {

// One page of Roman history for 49 years v.Chr.; the texts are kept exactly
// as written, their slips included, and those of 200 and 189 stop in the
// middle of a word.
const std::array<ChronicleEntry, kChronicleYears> chronicleTexts{{
    {201,
     N_("Ende des zweiten Punischen Krieges, Karthago verzichtet auf Spanien, liefert Kriegsflotte "
        "aus (500 Schiffe) und darf Krieg nur noch mit Zustimmung Roms führen.\r\n Numidisches "
        "Großreich unter Masinissa. \r\n Scipio erhält Triumph und Ehrennamen Africanus."),
     {}},
    {200,
     N_("Philipp hatte sich bereits durch Zusendung von Truppen und Geld an die Punier unbeliebt "
        "gemacht, und wurde nun zusätzlich von einer pergamenisch-rhodischen Gesandtschaft beim "
        "römischen Senat angeschwärzt. Der zweite Makedonische Krieg beginnt.\r\nKonsul Sul"),
     N_("Aufstand der Boier und Insurber.\r\nNumider beginnen mit Übergriffen auf karthag. "
        "Territorien.")},
    {199, N_("Die Aitoler wechseln das Lager und kämpfen von nun an auf der Seite der Römer."), {}},
    {198, N_("Spanien wird römische Provinz : Hispania Citerior und Hispania Ulterior."), {}},
    {197,
     N_("Titus Quinctius Flamininus besiegt Philipp bei Kynoskephalai in Thessalien.\r\nPhilipp "
        "muß "
        "seine Flotte ausliefern und sich aus Griechenland zurückziehen."),
     N_("Antiochos 3. von Syrien nimmt Gebiete in Kleinasien in besitz.\r\nAufstände in Spanien.")},
    {196,
     N_("Sklavenaufstand in Etrurien.\r\nQuinctius Flamininus verkündet bei den Isthmischen "
        "Spielen "
        "in Korinth die Unabhängigkeit der griechischen Staaten. Die römischen Truppen beginnen "
        "mit "
        "dem Abzug.\r\nUnterwerfung der Insubrer."),
     N_("Verlust fast aller Gebiete nördlich des Ebro.")},
    {195, N_("Römer besiegen Spartaner."), {}},
    {194, N_("Griechenland von den Römern geräumt."), {}},
    {193,
     N_("Neubeginn von Masinissas Überfällen auf karthag. Gebiet; Karthagos Bitte, sich wehren zu "
        "dürfen, wird von Rom abgelehnt.\r\nAntiochius 3. verbündet sich mit den Aitoler und "
        "beginnt "
        "den Krieg gegen den Achaiischen Bund."),
     {}},
    {191,
     N_("Konsul Acilius Glabrio landet in Apollonia und zwingt Antiochius sich aus Griechland "
        "zurück "
        "zuziehen.\r\nDie Aitoler kämpfen alleine weiter.\r\nDie römischen Heere setzen nach und "
        "beginnen mit der Eroberung Klein Asiens."),
     {}},
    {189,
     N_("Antiochius 3. wird bei Magnesia geschlagen und muß laut Friedensvertrag Klein Asien "
        "räumen, "
        "sowie seine Kriegflotte und -elefanten abtreten.\r\nAuch die Aitoler werden mit hilfe von "
        "Philipp 5. von Makedonien besiegt.\r\nGriechenland und Klein Asien stehen unt"),
     {}},
    {188, N_("Scipio Africanus wird wegen Hochverrats angeklagt und verläßt freiwillig Rom."), {}},
    {187, N_("Bau der Via Aemilia."), {}},
    {185, N_("Sklavenaufstand in Apulien."), {}},
    {184, N_("Porcius Cato wird Zensor.\r\nEinführung von Luxussteuer."), {}},
    {183, N_("Scipio Africanus stirbt im selbstgewählten Exil."), {}},
    {181, N_("Gründung der Kolonie Aquileia."), {}},
    {180, N_("Erste Prägung von Silbermünzen nach griechischem Vorbild."), {}},
    {179, N_("Philipp 5. von Makedonien stirbt, sein Sohn Perseus tritt die Nachfolge an."), {}},
    {171,
     N_("Eumenes von Pergamon klagt Perseus vor dem römischen Senat an, auf seiner Rückreise nach "
        "Pergamon fällt er bei Delphi beinahe einem Attentat zum Opfer, Rom beschuldigt Perseus "
        "und "
        "erklärt Makedonien den Krieg.\r\nDer dritte Makedonische Krieg beginnt."),
     {}},
    {169,
     N_("Konsul Marcius Philippus erkämpft sich von Thessalien her den Zugang nach Makedonien."),
     {}},
    {168,
     N_("Konsul Lucius Aemilius Paullus besiegt das Herr der Makedonier südlich von Pydna.\r\n Das "
        "Königtum wird in Makedonien abgeschafft und das Land selber in vier selbständige Gebiete "
        "aufgelößt."),
     N_("Wieder Übergriffe von Numidien gegen karthagisches Territorium.")},
    {167,
     N_("Griechische Kunstwerke und die Bibliothek des Perseus werden nach Rom gebracht.\r\nDer "
        "Grieche Polybios kommt als Geisel nach Rom und schreibt dort eine Weltgeschichte."),
     {}},
    {161, N_("Rom spricht Gebiete Karthagos Masinissas zu."), {}},
    {160, N_("Beginn der Trockenlegung der pomptinischen Sümpfe."), {}},
    {154,
     N_("In Spanien beginnen die Aufstände der Lusitaner, die Rom einige Niederlagen beibringen."),
     {}},
    {150,
     N_("Das Numidische Reich besetzt Orte im karthagischen Kernland; Karthago stellt ein Heer "
        "auf, "
        "das von den Numiden geschlagen wird. Trotzdem interveniert Rom, da Karthago die "
        "Zustimmung "
        "Roms zur Kriegsführung benötigt. Cato fordert die Zerstörung Karthagos."),
     N_("Andriskos gibt sich als Sohn des Perseus von Makedonien aus und wird König in dem von ihm "
        "wieder zusammengeführten Makedonischen Reich.")},
    {149,
     N_("Beide Konsuln landen mit ihren Armeen bei Utica und fordern die Punier auf Karthago "
        "selbst "
        "zu zerstören. Die Karthager willigen nicht ein. Die dreijährige Belagerung Karthagos und "
        "somit der 3. Punische Krieg beginnt."),
     N_("Massinnissa, der König der Numiden, stirbt im Alter von 90 Jahren. Seine Söhne werden "
        "seine "
        "Nachfolger, können aber nicht am Ruhm Massinissas anschließen. Numidien stellt damit "
        "keine "
        "Gefahr mehr für Rom dar.")},
    {148,
     N_("Makedonien erhebt sich gegen Rom, ist jedoch klar unterlegen. Andriskos verliert Krone "
        "und "
        "Reich nach der Niederlage bei Pydna.\r\nMakedonien wird römische Provinz.\r\nAndriskos "
        "wird "
        "kurzdarauf in Rom hingerichtet."),
     {}},
    {147,
     N_("Durch die Ereignisse in Makedonien beeinflußt, erheben sich auch die Griechen gegen Rom."),
     {}},
    {146,
     N_("Scipio Aemilianus gelingt es in Karthago einzudringen. Nach 10 Tagen Straßenschlacht ist "
        "Karthago bezwungen und wird niedergebrannt. Errichtung der Provinz Africa mit Hauptstadt "
        "Utica auf dem ehemaligen karthagischen Territorium."),
     N_("Konsul Lucius Mummius bricht den griechischen Widerstand in einer Schlacht bei "
        "Korinth.\r\nKorinth wird daraufhin geplündert und zerstört.\r\nGriechenland wird römische "
        "Provinz Achaia.")},
    {145,
     N_("Die Stadt Numantia im Gebiet der Arevacer und Vaccäer bildet den Mittelpunkt des "
        "spanischen "
        "Widerstandes.\r\nBaubeginn der Via Egnatia von Dyrrachium bis nach Makedonien."),
     {}},
    {140, N_("Bau der Aqua Marcia."), {}},
    {137,
     N_("Konsul Hostilius Mancinus wird mit seinem Heer in einem Engpaß von den Numantinern "
        "umstellt. "
        "Er schließt um das Heer zu retten Frieden. Der Vertrag wird jedoch vom Senat verworfen. "
        "Umselbst makellos darzustehen, wird Mancinus die Schuld zugeschoben."),
     {}},
    {134,
     N_("Scipio Aemilianus, der Eroberer von Karthago, übernimmt das römische Kommando in "
        "Spanien."),
     {}},
    {133,
     N_("Scipio belagert Numantia; die Numantiner ergeben sich kurze Zeit später und Numantia wird "
        "zerstört.\r\nGanz Spanien wird Provinz."),
     N_("Der letzte König von Pergamon vermacht sein Reich an Rom.\r\nPergamon wird daraufhin zur "
        "Provinz Asia.")},
    {121,
     N_("Südgallien wird Provinz: Gallia Transalpina.\r\nBaubeginn der Via Domitiana von der Rôhne "
        "bis zu den Pyrenäen."),
     {}},
    {118,
     N_("Jugurtha, einer von drei Königen Numidiens, versucht die Alleinherschaft mit allen "
        "Mitteln "
        "zu gewinnen; Rom greift schlichtend ein.\r\nNarbo Martius in der Provinz Gallia "
        "Transalpina "
        "wird erste Bürgerkolonie außerhalb Italiens."),
     {}},
    {113,
     N_("Jugurtha überfällt seinen Mitkönig in dessen Landelteil.\r\nNiederlage eines römischen "
        "Heeres bei Noreia in Kärnten."),
     {}},
    {112,
     N_("Die Nummidische Stadt Cirta muß sich ergeben; Jugurthas Mitkönig wird trotz der Zusage "
        "freies Geleits getötet.\r\nRom verlangt die bedingungslose Übergabe von Numidien und "
        "seinem "
        "König; Jugurtha leht ab und Rom erklärt ihm den Krieg."),
     {}},
    {111,
     N_("Konsul Lucius Calpurnius Bestia nimmt Jugurtha nicht gefangen, sondern handelt mit ihm "
        "einen "
        "Vertrag aus, der Jugurtha so gut wie ungeschoren läßt. Dem Senat war das zunächst Recht."),
     N_(" Es kommt jedoch zum Eklar, als Jugurtha beim Besuch in Rom einen Vetter ermorden ließ.")},
    {110,
     N_("Bei dem Feldzug gegen Jugurtha läßt sich Konsul Spurius Postumius Albinus von seinem "
        "Bruder "
        "vertreten, der militärisch Versagt."),
     {}},
    {109,
     N_("Der Senat beauftragt Quintus Caecilius Metellus mit der Kriegsführung gegen Jugurtha."),
     {}},
    {107,
     N_("Als auch Quintus Metellus nicht den gewünschten Erfolg aufweisen kann, tritt an seiner "
        "Stelle Gaius Marius."),
     {}},
    {105,
     N_("Jugurthas Heere sind besiegt und erselbst wird in Rom hingerichtet.\r\nSchwere Niederlang "
        "beider konsulanischer Heere bei Arausio in Süd Gallien.\r\nPanik in Rom, da der Einfall "
        "der "
        "Kimbern und Teutonen"),
     N_("droht.")},
    {104,
     N_("Die Kimbern und Teutonen ziehen sich zurück; Rom rechnet aber immernoch mit Angriffen und "
        "möchte nach den schweren Niederlagen gewappnet sein. Einzig Marius hat dasmilitärische "
        "Potenzial um die germanischen Stämme zu bezwingen, so denkt man, also wird er"),
     N_("in seinem Amt als Konsul bestätigt.")},
    {103, N_("Marius wird wieder zum Konsul gewählt und führt eine Heeresreform durch."), {}},
    {102,
     N_("Die Kimbern und Teutonen bewegen sich wieder auf Rom zu. Marius Heer metzelt das Heer der "
        "Teutonen bei Aquae Sextiae (Aix-en-Provence) nieder."),
     {}},
    {101,
     N_("Das römische Heer, immernoch unter der Führung Marius, vernichtet auch das Heer der "
        "Kimbern "
        "bei Vercellae in Oberitalien."),
     {}},
}};

} // namespace marvola
