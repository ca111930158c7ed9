// Invented names. A family name is joined from two halves, so that it sounds of its place and is nobody's in
// particular.

#include "engine/base/text.h"
#include "roster/roster.h"

#include <algorithm>
#include <set>

namespace luminars::roster {

namespace {

// Each field is a list of words separated by blanks.
struct Naming {
    const char* men;
    const char* women;
    const char* beginnings;
    const char* endings;
};

constexpr const char* englishMen = "Alfie Archie Barney Blake Bodie Callan Casper Clay Cody Corey Dale Digby Eli Ellis "
                                   "Emmett Felix Flynn Gus Harvey Heath Hugo Jasper Jude Kit Lachie Leo Lewis Miles "
                                   "Milo Nate Otis Owen Perry Reid Rex Rufus Seth Silas Theo Toby Wade Wilf Zane";
constexpr const char* englishWomen = "Ada Bonnie Bryony Cara Clara Daisy Darcy Edie Elsie Esme Faye Flora Gemma Hattie "
                                     "Hazel Imogen Iris Isla Ivy Jodie Keira Lena Lottie Mabel Maisie Matilda Nell "
                                     "Nina Pippa Polly Rosa Ruby Sadie Tess Thea Tilly Vera Willa Zara";

// Beginnings carry the capital and endings are in lower case, because the two are joined with
// nothing between them.
constexpr Naming english{englishMen, englishWomen,
                         "Alder Ash Bram Brack Bur Cal Cran Dal Dray Elm Fair Fen Gars Hal Harl Haw Kel Kes Lang Lark "
                         "Mar Mell Nether Oak Pem Quen Rad Rook Sel Stan Tarl Thorn Tils Ux Ver Wen Whin Wick Yar",
                         "bourne brook by combe cott croft dale den fold gate grove holt hurst low mere more ridge "
                         "shaw stead stow thorpe ton well wick worth"};
constexpr Naming celtic{"Aidan Angus Cathal Cian Cormac Donal Eoghan Euan Fergus Finlay Innes Lorcan Murdo Oisin Ronan",
                        "Ailsa Aoife Ciara Eilidh Maeve Niamh Orla Sorcha",
                        "Bal Carn Dun Glen Kil Kin Inver Rath Strath Tully",
                        "arrow avie bride cairn darra duff ellan garry lish varra"};
constexpr Naming dutch{
    "Bram Daan Dirk Floris Gerrit Henk Jaco Joost Kobus Lourens Pim Riaan Stefan Thijs Wessel Wouter",
    "Anika Elke Femke Ilse Lieke Marike Sanne Tanja",
    "Aal Berg Blom Brink Door Eik Groen Haver Kamp Lind Meer Riet Sand Veld Wester Zand",
    "akker beek daal hof horst kamp laar man stra veen voort wyk"};
constexpr Naming indian{
    "Aarav Advait Anay Bhuvan Chirag Darsh Dhruv Eshan Girish Hriday Ishaan Jatin Kabir Kiaan Laksh "
    "Madhav Mihir Neel Nirav Ojas Omkar Pranav Raghav Reyansh Samar Shaurya Tanmay Tejas Uday Vihaan "
    "Vivaan Yuvan",
    "Aadhya Anvi Diya Ira Ishita Kavya Meera Myra Navya Riya Saanvi Tara",
    "Amb Bel Bhad Chand Dev Dhar Gokh Hem Jamb Kal Kesh Lal Mahal Nand Nim Pal Raj Sang Som Tal Vel Vish",
    "adkar ania aria avat ekar eshwar giri kari ode oria pure raman sekar vani wade wani"};
constexpr Naming pakistani{
    "Adeel Arham Basit Daniyal Ehsan Faraz Ghazi Hamdan Haroon Izhar Jibran Kashif Mohsin Nabeel "
    "Owais Rayyan Sarmad Talal Uzair Waleed Zaviyar Zohaib",
    "Alina Dua Hania Inaya Mahira Noor Rida Zoya",
    "Bakh Chash Dar Firoz Gul Jal Kam Khar Mehr Nas Rahm Sab Shir Taj Zar", "ani azi dani iri kani wani yari zada"};
constexpr Naming afghan{"Baryal Darwesh Emal Farhad Hewad Jawad Mirwais Omaid Sangar Turyal Wais Zalmai Zmarak",
                        "Laila Zarmina", "Bar Dawlat Gul Hot Khog Mand Nur Sal Sher Tor Zal",
                        "akhel yar mal wali ozi pur"};
constexpr Naming arab{"Bader Fahim Hamad Jassim Khalifa Majid Nasser Rakan Saif Sultan Tariq Yousef Zayed",
                      "Hessa Maha", "Bar Dhah Fal Ham Khaz Mar Nuw Qas Rum Suw", "aidi ami ani ashi eifi ouni"};
constexpr Naming bengali{"Abir Arnob Fardin Ifaz Jubair Mahin Nafis Rafsan Ridwan Sadman Shafin Tahsin Zarif",
                         "Anika Nusrat Tuli", "Bhand Chak Dast Hal Khond Maj Mrid Patw Shik Tal",
                         "aker ari adar ali ini ura"};
constexpr Naming nepali{"Aayush Bibek Dipen Hari Kiran Manish Nabin Prabin Rabin Sagun Suman Ujwal",
                        "Asmita Puja Sarita", "Bhat Dhung Gaj Kand Lam Pokh Rim Sap Sil Tim",
                        "ali arel ikot odia sal ural"};
constexpr Naming sinhala{
    "Ashen Buddhi Charuka Dilan Gayan Hiran Isuru Janidu Kavindu Lakmal Malin Nipun Ravindu Senal Thilan",
    "Amaya Dilini Nethmi Sachini", "Abey Dissa Guna Hetti Kula Mana Rana Sena Wije Yapa",
    "dewa goda kanda mulla pala tilaka watte wela"};
constexpr Naming caribbean{
    "Alwyn Carlyle Dario Delroy Everton Jabari Jerrick Kemal Keon Lennox Marlo Odane Rohan Tevin Tyrell",
    "Aaliyah Chenelle Jada Kaysia Renee Shanice", "Beau Belle Bran Clar Dela Fon Gran Mont Roche Sal",
    "chard court dine fleur ford mont ville win"};
constexpr Naming african{
    "Bongani Farai Jabulani Kito Lwazi Mandla Munashe Otieno Sizwe Tafara Tendai Thabo Tinashe Vusi",
    "Ayanda Lerato Naledi Rudo Thandi", "Chi Dla Ka Ma Mu Nda Nya Si Zi",
    "bangwe dzira hlovu kombe lanzi mbewa ngoma runda tsika weya"};

// Chooses by nation first, then by face, then by nation again, so both must be set before people
// are named. It returns one of the constants above, never a copy, which lets Vary compare namings
// by address.
const Naming& NamingOf(const Person& person)
{
    const std::pair<const char*, const Naming*> byNation[] = {
        {"india", &indian},       {"pakistan", &pakistani}, {"afghanistan", &afghan}, {"uAE", &arab},
        {"bangladesh", &bengali}, {"nepal", &nepali},       {"sriLanka", &sinhala},
    };
    for (const auto& [nation, naming] : byNation) {
        if (person.nation == nation)
            return *naming;
    }
    // Reached only by nations outside the table: an English person with an "indian" face gets an
    // Indian name.
    if (person.face.starts_with("indian"))
        return indian;
    // An "african" face gives an African name for these three nations and a Caribbean one for
    // others. It is tested before the dutch case below, so southAfrica can yield either kind of
    // name.
    if (person.face.starts_with("african"))
        return IsAmong(person.nation, {"southAfrica", "zimbabwe", "kenya"}) ? african : caribbean;
    if (IsAmong(person.nation, {"ireland", "scotland", "wales"}))
        return celtic;
    return IsAmong(person.nation, {"netherlands", "southAfrica"}) ? dutch : english;
}

// Gives everyone a first name and family name, then changes some of them. Name is meant to run for
// all the people before Vary, which measures and extends the names already given. One object
// serves the whole run, because its sets remember what has been used.
class Namer {
public:
    explicit Namer(Roster& roster) : roster(roster) {}

    // Splits at blanks, so a word that contains one has to be written with an underscore, as in
    // "van_der".
    std::string Word(const char* words) { return roster.random.Pick(Split(words, ' ')); }

    std::string FamilyName(const Naming& naming)
    {
        // Drawing the halves in two statements fixes the order of the draws, and so the name that
        // a given random state leads to.
        std::string beginning = Word(naming.beginnings);
        const std::string ending = Word(naming.endings);
        // Avoids a doubled letter at the join: "Mell" and "low" give "Mellow", not "Melllow".
        if (beginning.back() == ending.front())
            beginning.pop_back();
        return beginning + ending;
    }

    void Name(Person& person)
    {
        const Naming& naming = NamingOf(person);
        // Cards show one name only, so it is kept to one person for as long as there are enough to go round.
        for (int tries = 0;; ++tries) {
            // Both names are drawn afresh on each try. A full name is never given twice here, but
            // a family name may repeat once tries passes 200, that is from the 202nd attempt. The
            // length of 7 to 17 letters is required throughout, so the lists must be able to
            // supply a free name of that size.
            person.firstname = Word(person.isFemale ? naming.women : naming.men);
            person.lastname = FamilyName(naming);
            const std::string key = person.firstname + person.lastname;
            const bool isFree = !keys.contains(key) && (tries > 200 || !familyNames.contains(person.lastname));
            if (isFree && key.size() >= 7 && key.size() <= 17) {
                keys.insert(key);
                familyNames.insert(person.lastname);
                return;
            }
        }
    }

    // Changes the names of that many people who have one card and have not been changed before.
    void Vary(int count, std::initializer_list<const Naming*> namings, const std::function<void(Person&)>& change)
    {
        // Draws people at random until enough have been changed, so at least that many who qualify
        // must remain. A count of zero or less changes nobody.
        while (count > 0) {
            Person& person = roster.random.Pick(roster.people);
            // Measured before the change, to leave space for the words that it adds.
            const bool hasRoom = person.firstname.size() + person.lastname.size() <= 16;
            // The insertion comes last, so it happens only to those who pass the other tests. It
            // reports false for a person already in the set, who is then passed over without
            // lowering the count.
            if (person.cards.size() == 1 && hasRoom && Contains(namings, &NamingOf(person)) &&
                varied.insert(&person).second) {
                change(person);
                --count;
            }
        }
    }

private:
    Roster& roster;
    // First name and family name run together, as Name first gave them; Vary does not update the
    // set.
    std::set<std::string> keys;
    std::set<std::string> familyNames;
    // Holds addresses, so roster.people must not be rebuilt while the namer is in use.
    std::set<const Person*> varied;
};

// Replaces the last small vowel, or adds an "e" if there is none past the first letter: "Uxby"
// becomes "Uxbye".
std::string WithAnotherVowel(RandomGenerator& random, std::string name)
{
    constexpr std::string_view vowels = "aeiou";
    const size_t at = name.find_last_of(vowels);
    // The step is 1 to 4, as the upper end of Range is left out, so the vowel never stays the
    // same. In "Thornton" the last "o" is vowel 3; a step of 2 gives 5, which wraps to 0 and makes
    // "Thorntan".
    if (at != std::string::npos && at > 0)
        name[at] = vowels[(vowels.find(name[at]) + random.Range(1, Count(vowels))) % vowels.size()];
    else
        name += 'e';
    return name;
}

// Fills alteredName on cards 1 to 76 and on 80 later ones. It starts from the cards' own family
// names, so those must be final.
void AlterNames(Roster& roster)
{
    auto altered = roster.Cards(1, 76);
    const std::pair<const char*, int> laterCounts[] = {{"spring21", 36}, {"npl21", 22}, {"hundred", 12}, {"r2n21", 10}};
    for (const auto& [tier, count] : laterCounts) {
        // Shuffling and taking the front gives a random choice without repeats. Each tier needs at
        // least count men's cards between 1035 and 1380.
        auto cards = roster.Cards(1035, 1380);
        std::erase_if(cards, [&](const Card* card) { return card->tier != tier || card->isFemale; });
        roster.random.Shuffle(cards);
        altered.insert(altered.end(), cards.begin(), cards.begin() + count);
    }
    for (Card* card : altered)
        card->alteredName = WithAnotherVowel(roster.random, card->lastname);

    // These cards and the two below are all among the first 76, so their values replace those the
    // loop has just set and must come after it. These four vary the first name instead.
    for (const int id : {9, 12, 15, 33})
        roster[id].alteredName = WithAnotherVowel(roster.random, roster[id].person->firstname);
    roster[40].alteredName = roster[40].lastname;
    roster[64].alteredName = "Skipper";
}

} // namespace

void NamePeople(Roster& roster)
{
    Namer namer(roster);
    // Everyone needs a name before the changes below, which build on it.
    for (Person& person : roster.people)
        namer.Name(person);

    // The returned function is used after this call has ended, so it keeps its own copies of words
    // and joint; namer is held by reference and outlives it. The underscore turns back into a
    // blank here, so "van_der" gives "van der" before the family name.
    const auto prefix = [&](const char* words, const char* joint) {
        return [&namer, words, joint](Person& person) {
            person.lastname = ReplaceAll(namer.Word(words), "_", " ") + joint + person.lastname;
        };
    };
    // Two people differ only by a hyphen, and one spells his name with a capital on one of his cards.
    for (const char* lastname : {"Vane-Kesby", "Vane Kesby"}) {
        // The namer remembers whom it has changed, so the two calls reach two different people.
        namer.Vary(1, {&english}, [&](Person& person) {
            person.firstname = "Darcy";
            person.lastname = lastname;
        });
    }
    // This person is chosen by card and changed directly, without passing through Vary.
    Person& twoSpellings = *roster[1174].person;
    twoSpellings.lastname = "de " + twoSpellings.lastname;

    namer.Vary(5, {&dutch}, prefix("van_der van_den", " "));
    // The total of 19 counts cards, not people. Vary takes people with one card each, so if the
    // person above has three cards, 16 more people are changed.
    namer.Vary(19 - Count(twoSpellings.cards), {&dutch}, prefix("van de ter", " "));
    namer.Vary(8, {&arab}, prefix("Al", " "));
    namer.Vary(12, {&english}, prefix("Bly Cole Grey Lyle Roe Vale", "-"));
    namer.Vary(10, {&celtic}, prefix("O", "'"));
    namer.Vary(10, {&pakistani, &afghan, &bengali},
               [&](Person& person) { person.firstname += person.isFemale ? " Jan" : " " + namer.Word("Ali Gul Din"); });

    // Cards get their family names only now, after the last change to a person's.
    for (Card& card : roster.cards)
        card.lastname = card.person->lastname;
    // Turns the "de " added above into "De " on this card alone. Before the copying loop it would
    // be overwritten.
    roster[1174].lastname[0] = 'D';
    AlterNames(roster);
}

} // namespace luminars::roster
