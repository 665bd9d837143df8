"bay", "the consonant b", 1
"babton", "pepper (capsicum)", 1
"bach", "shoot", 2
"bachHa'", "err, make a mistake", 2
"bach", "shot", 1
"bachghIng", "tension (physics)", 1
"bagh", "tie", 2
"baghHa'", "crack a code", 2
"baghneQ", "spoon", 1
"baH", "fire (torpedo, rocket, missile)", 2
"baHjan", "launcher", 1
"baHwI'", "gunner", 1
"baj", "earn, work for (actively)", 2
"bal", "jug, jar, bottle", 1
"bam", "face (have the prospect of having to deal with)", 2
"ban", "be bruised", 2
"banmoH", "bruise", 2
"bang", "love, one who is loved", 1
"baq", "terminate, discontinue", 2
"baqghol", "type of liquor, bahgol", 1
"baQ", "toss bat'leth from one hand to the other", 2
"baQ", "be fresh, be just picked (fruit, vegetable)", 2
"baQ", "take turns", 2
"baQa'", "general invective, boo!, hiss!", 7
"baQpel", "pull-up with alternating hands", 1
"bar", "blink, flash", 2
"barwI'", "pulsar", 1
"bargh", "flat-bottomed pot for food preparation", 1
"barot", "Barot", 1
"bartIq", "branch (of a tree)", 1
"baS", "metal", 1
"baSta'", "vector (math)", 1
"batqul", "B'aht Qul challenge", 1
"batlh", "honor (general, philosophical concept, associated with integrity)", 1
"batlh", "honored, with honor", 4
"batlhHa'", "dishonorably", 4
"bav", "orbit", 2
"bav", "circumference", 1
"baw'", "be comfortable, be feeling prepared, be confident", 2
"baw'Ha'", "be uncomfortable, be worried, be hesitant", 2
"baylaD", "slice", 1
"bay'eS", "inferior, subordinate", 1
"ba'", "sit", 2
"ba'qIn", "saddle", 1
"ba'Suq", "bubble", 1
"beb", "roof", 1
"bech", "suffer", 2
"begh", "deflectors", 1
"beH", "rifle", 1
"bej", "watch", 2
"bej", "be sure, be definite, be positive, be certain", 2
"bel", "be pleased", 2
"bel", "pleasure", 1
"belHa'", "be displeased", 2
"belHa'moH", "displease, disappoint", 2
"bem", "sole of foot", 1
"ben", "years ago", 1
"ben", "years old", 1
"beng", "addicted, be addicted (to)", 2
"bep", "agony", 1
"bep", "complain, object, gripe", 2
"beq", "crew, crewman", 1
"beqpuj", "type of mineral, bekpuj (orange in color)", 1
"beQ", "be flat", 2
"ber", "ovulate, undergo ovulation", 2
"bergh", "be irritable", 2
"berghmoH", "irritate", 2
"bertlham", "end (of an opera, play, story, speech)", 1
"beS", "scald", 2
"bet", "impale", 2
"betgham", "liquid", 1
"betleH", "type of hand weapon, bat'leth", 1
"bettI'", "aluminum", 1
"bewSom", "mixture of ingredients for producing fermented HIq", 1
"bey", "howl, wail", 1
"beylana", "B'Elanna", 1
"beylI'", "bank (financial establishment)", 1
"bey'", "ceremonial display", 1
"bey'jor", "Bajor", 1
"bey'jorngan", "Bajoran", 1
"be'", "female, woman", 1
"be'etor", "B'Etor", 1
"be'Hom", "girl", 1
"be'nal", "wife", 1
"be'nI'", "sister", 1
"be'taSeD", "Betazed", 1
"bID", "half", 1
"bIghHa'", "prison, jail", 1
"bIH", "they, them (incapable of language)", 3
"bIj", "punish", 2
"bIj", "punishment", 1
"bIlemtan", "whim", 1
"bIm", "second tone of nonatonic musical scale", 1
"bIng", "area below, area under", 1
"bInglan", "hypothesis", 1
"bIp'uy'", "hundred billion", 5
"bIQ", "water", 1
"bIQDep", "fish, sea creature", 1
"bIQSIp", "hydrogen", 1
"bIQtIq", "river", 1
"bIQ'a'", "ocean, sea", 1
"bIQyIn", "cookie sandwich", 1
"bIr", "be cold", 2
"bIraqlul", "brak'lul (redundancy in body parts)", 1
"bIreqtal", "Brek'tal ritual", 1
"bIreQ", "bregit", 1
"bIreQtagh", "bregit lung", 1
"bIS'ub", "bottom (interior)", 1
"bIt", "be nervous, be uneasy", 2
"bItlh", "adapt to, get used to, acclimatize to, conform to, become adjusted to", 2
"bIv", "break (rules)", 2
"bI'", "sweep (away)", 2
"bI'raD", "dough, batter", 1
"bI'reS", "beginning (of an opera, play, story, speech)", 1
"bo", "feather", 1
"bobcho'", "module", 1
"bobDar", "splash", 1
"boch", "shine, be shiny", 2
"bochmoHwI'", "sycophant, flatterer", 1
"boD", "forehead", 1
"bogh", "be born", 2
"boghoy", "procession, parade, march", 1
"boH", "be impatient", 2
"boj", "nag", 2
"bol", "drool", 2
"bol", "betray", 2
"bolwI'", "traitor", 1
"bom", "song, chant", 1
"bom", "sing, chant", 2
"bomwI'", "singer", 1
"bon", "share with", 2
"bong", "accidentally, by accident", 4
"bop", "be about, be concerned with", 2
"boq", "alliance, bloc, coalition", 1
"boq", "fusion", 1
"boq", "chord (music)", 1
"boq", "ally with, form an alliance with", 2
"boq", "add (used in math)", 2
"boqHa'", "subtract (used in math)", 2
"boq'egh", "multiply (used in math)", 2
"boqHa''egh", "divide (used in math)", 2
"boqHar", "miracle, wonder", 1
"boqrat", "type of animal, bokrat", 1
"boqyIn", "symbiont", 1
"boQ", "aide", 1
"boQ", "aid, assistance", 1
"boQ", "assist", 2
"boQDu'", "aide-de-camp", 1
"bor", "gurgle", 2
"borqu'", "thunder", 2
"borgh", "Borg", 1
"borghel", "a very small bird whose eggs are considered quite tasty", 1
"bortaS", "revenge", 1
"boS", "collect", 2
"bot", "prevent, block, prohibit", 2
"bot", "insulate (heat, electricity)", 2
"botjan", "shields (force field on ship)", 1
"botlh", "center, middle", 1
"botlh", "median (used in math)", 1
"bov", "era", 1
"bo'Dagh", "scoop, scooping implement (to serve food)", 1
"bo'Degh", "bird, the most general word for a bird-like creature", 1
"bo'DIj", "court", 1
"bo'ghey", "slope (of a mountain)", 1
"bo'retlh", "Boreth", 1
"bo'voD", "drawer", 1
"buD", "be lazy", 2
"buj", "be neither warm nor cool (temperature)", 2
"bulvar", "monk, nun", 1
"bum", "absorb", 2
"bup", "quit", 2
"buQ", "threaten", 2
"buq", "bag, sack, pouch, pocket", 1
"buqjaj", "Friday", 1
"buq'ach", "trombone-like instrument", 1
"buq'Ir", "cube", 1
"bur", "hiccup", 2
"burgh", "stomach", 1
"buS", "concentrate on, focus on, think only about", 2
"buSHa'", "ignore", 2
"buSHach", "thought, notion", 1
"but", "be natural", 2
"butnat", "plutonium", 1
"butlh", "dirt under fingernails", 1
"butlh", "quality that is similar to what humans call 'gall'", 1
"buv", "classification", 1
"buv", "classify", 2
"buy'", "be full, be filled up", 2
"bu'", "sergeant", 1
"chay", "the consonant ch", 1
"cha", "torpedoes", 1
"chab", "pie, tart, dumpling", 1
"chab", "invention, innovation", 1
"chabHom", "cookie", 1
"chabal", "something desired or requested", 1
"chach", "emergency, auxiliary, backup", 1
"chaDvay'", "radio frequency, Hertz (frequency)", 1
"chagh", "drop", 2
"chaH", "they, them (capable of using language)", 3
"chaj", "close female friend of a female", 1
"chal", "sky", 1
"chalqach", "tower", 1
"cham", "technology", 1
"chamwI'", "technician", 1
"chan", "area eastward, area towards the east", 1
"chanDoq", "marinade", 1
"chanmon", "diamond (gemstone)", 1
"chang", "be gelatinous", 2
"chang'eng", "pair", 1
"chap", "back (of hand)", 1
"chap", "be official, be authenticated, be authorized, be legitimate", 2
"chaQ", "thrust upward with end of bat'leth", 2
"char", "be slimy", 2
"chargh", "conquer", 2
"charghwI'", "victor, conqueror", 1
"chaS", "top of walking cane or ceremonial cane", 1
"chatlh", "soup (thick)", 1
"chatlh", "nonsense, balderdash", 1
"chatlh", "That's stupid!", 7
"chav", "achieve", 2
"chav", "achievement", 1
"chav", "function (mathematics)", 1
"chaw'", "allow, permit", 2
"chaw'", "permit", 1
"chayqa'", "esophagus", 1
"chay'", "how?", 8
"chay'", "How did this happen? What's going on?", 7
"cha'", "show, display (picture)", 2
"cha'DIch", "second", 5
"cha'DIch", "second, aide (role in Klingon legal system)", 1
"cha'Har", "isthmus", 1
"cha'Hu'", "day before yesterday", 1
"cha'leS", "day after tomorrow", 1
"cha'logh", "twice", 4
"cha'maH", "twenty", 5
"cha'bIp", "a bird noted for its speed", 1
"cha'DaSvI'", "a game that involves precisely aiming a projectile", 1
"cha'Do'", "a species of Klingon bird about which little is known", 1
"cha'naS", "a small bird which digs up bugs to eat", 1
"cha'neH", "forearm", 1
"cha'nob", "ritual gifts", 1
"cha'par", "a bird noted for its song", 1
"cha'puj", "dilithium", 1
"cha'pujqut", "dilithium crystal", 1
"cha'qu'", "a bird with a noisy, repetitive cry", 1
"cheb", "unit of weight, mass (approx. 5 lbs or 2.25 kg)", 1
"cheb'a'", "unit of weight, mass", 1
"chech", "be drunk, be intoxicated", 2
"chechtlhutlh", "type of liquor, chech'tluth", 1
"chegh", "return (to)", 2
"cheH", "defect", 2
"chej", "liver", 1
"chel", "add", 2
"chelwI'", "accountant, financier", 1
"chem", "field (physics)", 1
"chem", "prank", 2
"chemvaH", "type of animal, chemvah", 1
"chen", "build up, take form", 2
"chenmoH", "form, make, create", 2
"chenmoHwI'", "creator, maker", 1
"chen'ong", "maze", 1
"cheng", "Chang", 1
"chep", "prosper, be prosperous", 2
"cheq", "tornado", 2
"cheqwI'", "turbine, propeller", 1
"cher", "establish, set up", 2
"chergh", "tolerate", 2
"chertIS", "mint, menthoid plant", 1
"cheS", "type of animal, rabbit (Klingon animal with long ears)", 1
"cheSvel", "type of coat", 1
"cheSvel", "coat, jacket", 1
"chetvI'", "torpedo tube", 1
"chetvI'", "spear-throwing device", 1
"chev", "separate", 2
"cheyIt", "thorn", 1
"cheyIS", "cephalopod", 1
"che'", "rule, reign, run, preside", 2
"che'ron", "battlefield", 1
"chI", "menstruate, undergo menstruation", 2
"chIb", "have an advantage (over), be advantaged", 2
"chIch", "purposely, on purpose, intentionally", 4
"chID", "admit", 2
"chIj", "navigate", 2
"chIjwI'", "navigator", 1
"chIl", "lose, misplace, be unable to find, lose track of", 2
"chIm", "be empty, be deserted, be uninhabited", 2
"chIp", "cut, trim (hair)", 2
"chIq", "cross, traverse", 2
"chIrgh", "temple (structure)", 1
"chIS", "be white", 2
"chItlh", "be symmetrical", 2
"chIvo'", "total dishonor, absolute lack of honor", 1
"chIw", "express, embody, exude, epitomize", 2
"chI'negh", "placenta", 1
"chI'ID", "uterus", 1
"chob", "corridor", 1
"chob'a'", "main corridor", 1
"choghvat", "stairway leading to a door of a ship, gangplank", 1
"choghvat", "porch", 1
"choH", "alter, change", 2
"choH", "change", 1
"choj", "train (coaching)", 2
"chol", "close in, get closer, come nearer", 2
"choljaH", "ponytail holder", 1
"chollar", "arrow (weapon)", 1
"chom", "bartender", 1
"chon", "hunt", 1
"chonnaQ", "hunting spear", 1
"chontay", "ritual hunt", 1
"chong", "be vertical", 2
"chong", "be profound, be thorough, be careful, be good, be excellent", 2
"chop", "bite", 2
"choptaH", "gnaw", 2
"choq", "preserve, save", 2
"choQ", "deck (on a ship)", 1
"choQpel", "pull-up", 1
"chor", "belly, midsection", 1
"chor", "ceramic flat-bottomed pot", 1
"chorghDIch", "eighth", 5
"chorghmaH", "eighty", 5
"chorgh", "eighth tone of nonatonic music scale", 1
"chorgh", "be glossy", 2
"choS", "desert", 2
"choS", "twilight", 1
"choSom", "quartz", 1
"chot", "murder", 2
"chotmang", "assassination", 1
"chotwI'", "murderer", 1
"chotlh", "stare at, gaze at, observe", 2
"chov", "assess, evaluate", 2
"chovnatlh", "specimen, example", 1
"choy", "smuggle (people only)", 2
"choywI'", "smuggler (of people only)", 1
"cho'", "succession", 1
"cho'", "succeed (to authority)", 2
"cho'nI'yoH", "animism", 1
"cho'rIS", "carbohydrate", 1
"chuch", "ice", 1
"chuD", "people, kin, member of the same group or tribe or clan", 1
"chuH", "throw (a spear) at, hurl (a spear) at", 2
"chuH", "explain clearly to, clarify for, specify for", 2
"chul", "be wise", 2
"chum", "be colourful", 2
"chun", "be innocent", 2
"chunDab", "meteor", 1
"chung", "accelerate", 2
"chungwI'", "accelerator", 1
"chungHa'wI'", "brake", 1
"chup", "recommend, suggest", 2
"chuq", "range, distance", 1
"chuq'a'", "long range", 1
"chuQun", "nobility (class of people)", 1
"chur", "be uncomfortable (physically)", 2
"churHa'", "be comfortable (physically)", 2
"chuS", "be noisy", 2
"chuSwI'", "type of rodent", 1
"chuS'ugh", "type of musical instrument", 1
"chut", "law", 1
"chuv", "be left over", 2
"chuv", "leftover", 1
"chuv", "change (money)", 1
"chuvmey", "leftovers (grammatical term)", 1
"chuy", "sneeze", 2
"chuyDaH", "thrusters", 1
"chu'", "be new", 2
"chu'", "engage, activate (a device)", 2
"chu'", "play (a musical instrument)", 2
"chu'Ha'", "disengage, deactivate (a device)", 2
"chu'wI'", "trigger", 1
"chu'wI'", "player (of an instrument)", 1
"Day", "the consonant D", 1
"Da", "behave as, act in the manner of", 2
"Dab", "dwell in/at, reside in/at", 2
"DabqI'", "mud, clay, putty", 1
"Dach", "be absent", 2
"Dach", "be not attentive, be distracted, lack focus", 2
"Daghtuj", "mixture of animal parts, animal parts mixed together", 1
"DaH", "array, bank", 1
"DaHpem", "daytime today", 1
"DaHpo", "morning today", 1
"DaHpov", "afternoon today", 1
"DaHram", "tonight", 1
"Daj", "be interesting", 2
"Daj", "test inconclusively", 2
"Dal", "be boring", 2
"Dam", "regard as, view as, consider (treat somebody like)", 2
"DamSayrotlh", "type of animal, hippopotamus (hippo-like Klingon animal)", 1
"Damu'", "crease", 1
"Dan", "occupy (military term)", 2
"DannI'", "headphones", 1
"Dang", "focus (visual)", 2
"Dap", "nonsense", 1
"Daq", "eavesdrop", 2
"Daq", "site, location", 1
"Daq'a'", "jurisdiction, territory", 1
"Daqav", "bay, inlet, cove", 1
"Daqba'", "tuft, tussock", 1
"DaqQeD", "parapsychology", 1
"Daqrab", "well", 1
"Daqtagh", "warrior's knife, d'k tahg", 1
"Daqturaq", "d'akturak, 'ice man'", 1
"DaQ", "ponytail", 1
"DarDogh", "clone (biological)", 1
"Dargh", "tea", 1
"Darnoq", "retina", 1
"DarSeq", "darsek, unit of currency", 1
"DaS", "boot", 1
"DaS", "pinch", 2
"DaSjaj", "Monday", 1
"DaSpu'", "boot spike", 1
"Dat", "everywhere", 1
"Dav", "sidestep, sway", 2
"Dav", "sway (aircraft moves to the side without yawing)", 2
"DavHam", "false honor", 1
"Daw", "blow, blow at (what wind does)", 2
"DawI'", "actor, actress", 1
"Daw'", "revolt", 2
"Daw'", "revolt, revolution", 1
"Day", "compare", 2
"DaynguH", "testicle", 1
"DayqIr", "honey", 1
"DayquS", "type of plant, dikus plant", 1
"Daytlhay", "microphone", 1
"Day'muS", "traffic", 1
"Da'", "corporal (rank)", 1
"Da'ar", "Dahar Master", 1
"Da'nal", "a bird characterized by erratic, unpredictable behavior", 1
"Da'vI'", "a bird characterized by erratic, unpredictable behavior", 1
"Deb", "desert", 1
"Dech", "surround", 2
"Degh", "medal, emblem, symbol, insignia", 1
"Degh", "helm", 1
"Degh", "act without a plan, improvise", 2
"DeghwI'", "helmsman", 1
"DeH", "be ripe, be overripe (fruit, vegetable)", 2
"Dej", "collapse", 2
"Del", "describe", 2
"Dellop", "bismuth", 1
"Delnga", "gradient", 1
"Deltan", "molybdenum", 1
"Dem", "be clear, be transparent, be colourless", 2
"Den", "attract (for magnets)", 2
"DenHa'", "repel (for magnets)", 2
"DenIb", "Deneb", 1
"DenIbya'", "Deneb", 1
"DenIbngan", "Denebian", 1
"DenIbya'ngan", "Denebian", 1
"DennaS", "Dennas", 1
"Dep", "being (non-humanoid)", 1
"Deq", "(be) erstwhile, former, prior, ex-", 2
"DeQ", "credit (monetary unit)", 1
"Der", "veer (to the left or right while traveling or moving)", 2
"Der", "yaw (aircraft nose points left or right)", 2
"Dergh", "surrender (something), relinquish, give away, let go of", 2
"DerlIq", "trunk, chest, crate", 1
"Deryat", "program, agenda, schedule", 1
"DeS", "arm (body part)", 1
"DeSqIv", "elbow", 1
"DeS", "ax handle", 1
"DeS", "cathetus, shorter side of right-angled triangle", 1
"DeSHay", "pedal (foot lever such as for piano)", 1
"DeSlay", "pedal (with central fulcrum)", 1
"DeSwar", "closet, cupboard, cabinet, fixed storage device", 1
"Det", "be charged (electrically)", 2
"Dev", "lead, guide", 2
"DevwI'", "leader", 1
"De'", "data, information", 1
"De'chel", "by the way, parenthetically", 4
"De'lor", "dripstone (geology), stalactite, stalagmite", 1
"Dem'ot", "flow (continuous motion)", 1
"De'wI'", "computer", 1
"De'wI'Hom", "laptop computer, mobile computer", 1
"DI", "litter, rubble, debris", 1
"DIb", "right, privilege", 1
"DIch", "certainty", 1
"DID", "be stereotypical", 2
"DIgh", "undertake, deal with", 2
"DIghna'", "type of plant, digna", 1
"DIj", "slide sword blade along opponent's blade", 2
"DIj", "use a pigment stick, paint with pigment stick", 2
"DIjwI'", "artist, painter", 1
"DIl", "pay for", 2
"DIl'on", "saltpeter", 1
"DIlyum", "trillium (a traded commodity)", 1
"DIn", "open entryway (to corridor, tunnel, conduit, Jeffries tube, branch of sewer)", 1
"DIng", "spin", 2
"DIngwI'", "turntable (music)", 1
"DIp", "noun", 1
"DIr", "skin", 1
"DIron", "bagpipes", 1
"DIS", "confess", 2
"DIS", "cave", 1
"DIS", "year (Klingon)", 1
"DISjaj", "anniversary", 1
"DIS", "loop, circuit (non-electrical)", 1
"DISqa'vI'rIy", "Discovery", 1
"DIS'oS", "fern (Klingon plant)", 1
"DItlh", "be unavenged", 2
"DItlhHa'", "be avenged", 2
"DItlhon", "ruby", 1
"DIv", "be guilty", 2
"DIvI'", "federation, organization, association, league, union", 1
"DIvI'may'Duj", "Federation battle cruiser", 1
"DIy", "be stuck (physically won't budge)", 2
"DI'", "edit, revise, correct, modify", 2
"DI'bI'war", "semiconductor", 1
"DI'on", "characteristic, trait", 1
"DI'raq", "type of animal, sheep (fluffy, woolly, shaggy Klingon animal)", 1
"DI'ruj", "reality", 1
"Do", "velocity", 1
"Dob", "be cruel, be merciless, be brutal", 2
"DobHa'", "be nice, be kind", 2
"DochHa'", "be polite, be civil, be courteous", 2
"DoD", "mark (in coordinates)", 1
"Dogh", "be foolish, be silly", 2
"Doghjey", "unconditional surrender", 1
"DoH", "back away from, back off, get away from", 2
"DoHmoH", "drive back", 2
"Doj", "batch, pile, heap, accumulation", 1
"Dojmey", "mass, masses, multitude, a very large but indeterminate group of something", 1
"Doj", "be impressive", 2
"Dol", "entity, whole", 1
"Doltop", "lapis lazuli", 1
"Dom", "radan (crude dilithium crystal)", 1
"Don", "be parallel, go parallel to", 2
"DonHa'", "be misaligned", 2
"Dop", "side (direction, face)", 1
"Dop", "be opposite, be antithetical, be contradictory", 2
"Dop", "be negative (used in math)", 2
"DopmoH", "reverse (e.g., a list)", 2
"Doq", "be orange, be red", 2
"DoQ", "claim (territory)", 2
"DoQmIv", "sink for cleaning hands, face, food, etc.", 1
"DoQmIv'a'", "bathtub, swimming pool", 1
"Dor", "escort", 2
"Dor", "end (of a period of time)", 2
"DoS", "target", 1
"Dotrar", "constellation", 1
"Dotlh", "status", 1
"Dov'agh", "flute, fife", 1
"Doy", "smuggle (general term)", 2
"DoywI'", "smuggler (general term)", 1
"DoylI'", "cart (wheeled vehicle, pulled or pushed)", 1
"Doy'", "be tired", 2
"Doy'yuS", "Troyius", 1
"Do'", "be fortunate, be lucky", 2
"Do'", "luckily, with luck", 4
"Do'Ha'", "unfortunately", 4
"Do'Ha'", "be unfortunate", 2
"Do'", "swarm", 1
"Do'ghI'", "calf (back of lower leg)", 1
"Do'ol", "sand", 1
"Dub", "back (of body)", 1
"Dub", "improve", 2
"DuD", "mix", 2
"DuDwI'", "stirring stick", 1
"Dugh", "be vigilant", 2
"DughrI'", "skull", 1
"DuH", "be possible", 2
"DuH", "possibility, option", 1
"DuHmor", "palace", 1
"DuHSum", "type of animal, lobster (Klingon animal found in water with a huge claw)", 1
"Duj", "ship, vessel", 1
"Duj", "instinct, instincts", 1
"DujtlhuQ", "star (geometry)", 1
"Dul", "sigh", 2
"Dum", "nap", 2
"Dun", "be wonderful, be great", 2
"Dung", "area above, area overhead", 1
"DungluQ", "noon", 1
"Dup", "strategy", 1
"Duq", "bowl (small)", 1
"Duq", "be stunned (like yay' but stronger)", 2
"DuQ", "stab", 2
"DuQ", "touch (emotionally)", 2
"DuQwI'", "spike (attached to something)", 1
"DuQwI'Hom", "little spike", 1
"DuraS", "Duras", 1
"Durghang", "lock", 1
"DurHop", "proboscis", 1
"DurtlheQ", "chalcedony", 1
"DuS", "torpedo tube", 1
"DuSaQ", "school", 1
"DuSchoHer", "enzyme", 1
"Dut", "slam down", 2
"Dut", "stress, emphasize", 2
"Duv", "advance", 2
"Duy", "agent, emissary", 1
"Duy'", "be defective", 2
"Duy'", "defect", 1
"Duy'a'", "ambassador", 1
"Du'", "farm", 1
"Du'Hom", "garden", 1
"Du'Qam", "type of flower", 1
"Du'QamHom", "type of flower, sunflower", 1
"Du'ran", "philtrum", 1
"ghay", "the consonant gh", 1
"gha", "be diaphanous, be see-through", 2
"ghab", "meat from midsection of animal", 1
"ghab", "kill (when on a hunt)", 2
"ghach", "lurk, lie in wait, lie low", 2
"ghagh", "gargle", 2
"ghaH", "he, she, him, her", 3
"ghaj", "have, possess", 2
"ghajwI'", "owner", 1
"ghal", "be jealous (of), envy", 2
"ghalmaH", "splinter, sliver", 1
"ghalmov", "compound (chemical)", 1
"gham", "limb (of an animal)", 1
"ghan", "be hectic, be very active, be lively", 2
"ghanHa'", "be peaceful, be calm", 2
"ghan", "glance at, take a quick look at", 2
"ghanjaq", "mace (stick, club)", 1
"ghanroq", "basis, foundation (conceptual)", 1
"ghantoH", "model, example, pattern", 1
"ghan'ach", "seizure (medicine)", 1
"ghan'Iq", "police force", 1
"ghang", "end prematurely (an event, voyage, battle, play, opera, story, song, etc.)", 2
"ghangwI'", "horizon", 1
"ghap", "or, either/or (joining nouns)", 6
"ghapqa'", "jaw", 1
"ghaptal", "equator", 1
"ghaq", "contribute", 2
"ghaQpey'", "sex (biological)", 1
"ghar", "conduct diplomacy", 2
"gharwI'", "diplomat", 1
"ghar", "diplomacy", 1
"gharDaq", "loneliness", 1
"ghargh", "serpent, worm", 1
"ghaS", "indicate, signal", 2
"ghatlh", "dominate", 2
"ghav", "carbon", 1
"ghaw", "excavate (a hole, a trench)", 2
"ghawran", "Gowron", 1
"ghaw'", "igvah liver soup", 1
"ghaw'", "insecure one, one full of self-doubt", 1
"ghaw'", "gum (oral anatomy)", 1
"ghay", "spray, bombard, rain down", 2
"ghaytan", "likely", 4
"ghaytanHa'", "unlikely", 4
"ghay'cha'", "general invective", 7
"gha'cher", "goat-like creature", 1
"gha'naD", "fodder", 1
"gha'poq", "grapok sauce", 1
"gha'tlhIq", "ode of respect", 1
"gha'vIq", "Grafk", 1
"gheb", "horn (musical instrument)", 1
"gheD", "prey", 1
"ghegh", "be rough", 2
"gheH", "have a temperature of", 2
"gheHro'", "heirloom", 1
"ghel", "ask (a question)", 2
"ghem", "midnight snack", 1
"ghen", "be operative, be in effect, be valid", 2
"ghenraq", "orchestra", 1
"ghep", "hug, embrace", 2
"gher", "formulate, compile, pull together", 2
"gher'ID", "results, outcome, effect, repercussions, consequence, ramification", 1
"gheS", "assume duties of, take on responsibilities of", 2
"ghet", "pretend", 2
"ghetwI'", "pretender", 1
"ghevchoq", "Gevchok", 1
"ghevI'", "sauce for gagh", 1
"ghevjur", "shovel", 1
"ghew", "bug, cootie", 1
"ghewmey", "punctuation", 1
"ghe'", "be transformed, be transmuted, be metamorphosed, be totally altered", 2
"ghe'chem", "terraforming field", 1
"ghe'naQ", "opera", 1
"ghe'tor", "Gre'thor, netherworld (where spirits of dishonored go)", 1
"ghe''or", "Gre'thor, netherworld (where spirits of dishonored go)", 1
"ghIb", "consent", 2
"ghIch", "nose", 1
"ghIchDep", "fair, funfair, carnival, circus", 1
"ghID", "pierce, perforate", 2
"ghIgh", "necklace", 1
"ghIgh", "assignment, task, duty", 1
"ghIH", "be messy, be sloppy", 2
"ghIH", "be careless", 2
"ghIj", "scare", 2
"ghIl", "be the mean, be the average (arithmetic mean, used in math)", 2
"ghIlaSnoS", "ancient political movement, Glasnost", 1
"ghIm", "exile", 2
"ghImwI'", "exhaust", 1
"ghIn", "monastery, religious community building(s)", 1
"ghInjaj", "Saturday", 1
"ghIntaq", "battle spear, Gin'tak", 1
"ghIpDIj", "court-martial", 2
"ghIp'IS", "friction (physical)", 1
"ghIq", "then, subsequently", 4
"ghIqIr", "redshift", 1
"ghIqtal", "to the death", 7
"ghIqtu'", "mathematical or chemical formula", 1
"ghIQ", "vacation, take a vacation", 2
"ghIr", "descend", 2
"ghIrIlqa'", "Grilka", 1
"ghIS", "wiggle, squirm", 2
"ghISDen", "scales (animal covering)", 1
"ghISnar", "Grishnar cat", 1
"ghIt", "open, flat hand", 1
"ghIt", "ax blade", 1
"ghIt", "flow (e.g., water), gush, spout", 2
"ghItwI'", "geyser", 1
"ghItlh", "manuscript", 1
"ghItlh", "engrave, incise, mark (upon), write", 2
"ghItlhjaj", "Wednesday", 1
"ghItlhwI'", "stylus, engraver", 1
"ghIv", "limb (of a person)", 1
"ghI'boj", "G'boj", 1
"gho", "circle, hoop", 1
"ghob", "ethics, virtue", 1
"ghob", "fight, battle, do battle, wage war", 2
"ghobe'", "no (answer to a question)", 7
"ghoch", "destination", 1
"ghoch", "track, track down", 2
"ghochwI'", "'Tracker' (constellation where Kahless prophesied he would return)", 1
"ghoD", "stuff", 2
"ghogh", "voice", 1
"ghogh'ot", "bill, payment request", 1
"ghoH", "argue, dispute", 2
"ghoj", "learn", 2
"ghojmoH", "teach, instruct", 2
"ghojmoHwI'", "teacher, mentor", 1
"ghojmoq", "nurse, nanny, governess", 1
"ghojwI'", "student", 1
"ghol", "opponent, adversary", 1
"gholeq", "flake", 1
"gholeqmey", "cereal (breakfast cereal)", 1
"ghom", "band, group, party", 1
"ghom", "meet, encounter, assemble, rendezvous", 2
"ghomHa'", "scatter, disperse", 2
"ghom'a'", "crowd", 1
"ghomaH", "pi", 5
"ghom'oH", "slot, slit", 1
"ghon", "sparkle, glitter", 2
"ghonDoq", "type of knife (slender blade)", 1
"ghong", "abuse", 1
"ghong", "abuse, exploit", 2
"ghop", "hand", 1
"ghopDap", "asteroid", 1
"ghoptel", "signal (physical signal, audible or visual usually)", 1
"ghoq", "spy, spy on", 2
"ghoqwI'", "spy", 1
"ghoqchuy", "(data) stream, feed", 1
"ghoQ", "be fresh, be just killed (meat)", 2
"ghoQ", "be most recent", 2
"ghor", "break", 2
"ghor", "surface (of a planet)", 1
"ghorgh", "when?", 8
"ghormaghenDer", "gormagander", 1
"ghorqan", "Gorkon (Chancellor)", 1
"ghor'In", "Gorn", 1
"ghoS", "approach, go away from, proceed, come, follow (a course)", 2
"ghoS", "thrust", 2
"ghot", "person (humanoid)", 1
"ghotI'", "fish, most general word for fish-like creature", 1
"ghov", "recognize", 2
"gho'", "step on", 2
"gho'Do", "sublight speed", 1
"gho'rIch", "zit, acne, 'gorch'", 1
"gho''ong", "magic trick", 1
"ghu", "baby", 1
"ghub", "bud", 1
"ghubDaQ", "firstborn", 1
"ghuch", "climax (sexual)", 2
"ghugh", "vocalize", 2
"ghuD", "be in common, be co-", 2
"ghughugh", "growl", 2
"ghuH", "alert", 1
"ghuH", "prepare for, be alerted to", 2
"ghuHmoH", "alert, warn", 2
"ghuj", "pivot, swivel", 2
"ghul", "bump (protuberance)", 1
"ghum", "alarm", 1
"ghum", "alarm, sound an alarm", 2
"ghun", "program (a computer)", 2
"ghun", "be warm", 2
"ghunta", "check, promissory note, IOU note (for monetary transactions)", 1
"ghung", "be hungry", 2
"ghunglItlh", "piston", 1
"ghup", "swallow", 2
"ghuQ", "poem", 1
"ghur", "increase", 2
"ghurtaHghach", "inflation (economics)", 1
"ghuS", "be prepared, be ready (to launch)", 2
"ghuS", "lower (spear) to horizontal to attack", 2
"ghut", "predict", 2
"ghuv", "recruit", 1
"ghuy'", "Klingon curse, damn", 7
"ghuy'cha'", "expletive, much stronger than 'darn it'", 7
"ghu'", "situation", 1
"ghu'lIS", "item in a list", 1
"Hay", "the consonant H", 1
"Hab", "be smooth", 2
"HablI'", "data transceiving device", 1
"Hach", "be developed (e.g., civilization)", 2
"HaD", "study", 2
"Hagh", "laugh", 2
"HaH", "soak, drench", 2
"HaH", "marinate", 2
"Haj", "dread", 2
"HajDob", "leg (served as food)", 1
"Hajvav", "type of animal, weasel-like Klingon creature", 1
"Hal", "source", 1
"Hal", "be porous", 2
"Halrov", "treacle, syrup, jam, jelly, preserves", 1
"HalSIH", "oil (very general term)", 1
"Ham", "be high (in pitch)", 2
"Hampong", "wound, sore", 1
"Hampun", "yodel", 2
"Han", "be learned, be scholarly, be erudite", 2
"HanDI'", "cell", 1
"HanDogh", "nacelle", 1
"Hap", "matter", 1
"HapQeD", "physics", 1
"Haptej", "physicist", 1
"HapmaH", "pea (Klingon vegetable seed)", 1
"Haq", "surgery", 1
"Haq", "perform surgery (on)", 2
"Haq", "intervene in (a situation)", 2
"Haq", "tinker", 2
"Haqtaj", "scalpel", 1
"HaqwI'", "surgeon", 1
"HaQchor", "saccharin", 1
"Har", "believe", 2
"Hargh", "fight, battle (major confrontation)", 2
"HarqIn", "disorder, disability, syndrome, condition", 1
"Har'ey", "rainbow", 1
"HaS", "squeak", 2
"HaSghon", "class (course of instruction)", 1
"HaSreH", "pattern, design pattern, markings, motif", 1
"HaSta", "video (moving images)", 1
"HaSta", "visual display (mode)", 1
"HaStay'", "pixel", 1
"Hat", "be illegal", 2
"Hat", "temperature", 1
"Hatlh", "country, countryside", 1
"Haw", "be random, be arbitrary, be unpredictable, be fortuitous", 2
"Haw'", "flee, get out", 2
"Hay", "area beyond", 1
"Hay", "somersault", 2
"HaySIn", "bucket", 1
"Hay'", "duel", 2
"Hay'chu'", "duel to the death", 2
"Ha'", "let's go, come on", 7
"Ha'DIbaH", "meat, animal", 1
"Ha'DIbaH", "dog, cur, inferior person", 1
"Ha'on", "staple", 1
"Ha'quj", "baldric, sash", 1
"He", "course, route", 1
"Hech", "intend, mean to", 2
"HeD", "retreat", 2
"HeDchu'", "retreat perfectly, make a full withdrawal", 2
"HeDon", "parallel course", 1
"Hegh", "die", 2
"Hegh", "death", 1
"Heghbat", "ritual suicide", 1
"Heghba'", "ritual suicide", 1
"HeghmoH", "be fatal (to)", 2
"Heghtay", "death ritual", 1
"HeH", "edge", 1
"Hej", "rob", 2
"Hem", "be proud", 2
"Hen", "be experienced", 2
"Henjun", "whip", 1
"Heng", "finger (holes, strings of instrument) to vary sound", 2
"Heq", "hail (weather)", 2
"HeqqIv", "cliche, trope, stereotype", 1
"HeQ", "comply", 2
"Hergh", "medicine (substance)", 1
"HerghQeD", "pharmacology", 1
"HerghwI'", "hypo, pneumatic hypo", 1
"Her'IS", "bird with a long neck and long legs", 1
"HeS", "commit a crime", 2
"HeS", "crime", 1
"HeSwI'", "criminal", 1
"Hev", "receive", 2
"Hew", "statue", 1
"Hey", "battle or fight against one's own group", 2
"HeySel", "atom", 1
"Hey'", "censor", 2
"He'", "smell, emit odor", 2
"He'So'", "stink", 2
"HIch", "handgun", 1
"HIchDal", "airlock", 1
"HID", "sweat, perspire", 2
"HIDjolev", "menu", 1
"HIgh", "fight dirty", 2
"HIj", "deliver, transport goods", 2
"HIjnaj", "demon", 1
"HIja'", "yes, true (answer to yes/no question)", 7
"HIl", "make someone's presence known", 2
"HIl'egh", "make oneself's presence known", 2
"HIl'aD", "step-by-step instructions", 1
"HIng", "graft", 2
"HIp", "uniform", 1
"HIq", "liquor, ale, beer, wine", 1
"HIq'aD", "drunkard, drunk person", 1
"HIr", "be stuck (physically fastened to something)", 2
"HIS", "be compressed (as in air)", 2
"HIt", "think, have an inner conversation", 2
"HItlh", "be brittle", 2
"HISlaH", "yes, true (answer to yes/no question)", 7
"HIv", "attack", 2
"HIvchuq", "attack range", 1
"HIvDuj", "attack fighter (vessel)", 1
"HIvHe", "attack course", 1
"HIvneS", "honor-attack", 2
"HIvje'", "glass (drinking vessel)", 1
"HIvje'He", "piano in a piano bar", 1
"HI'", "dictator", 1
"HI''a'", "tyrant", 1
"HI'tuy", "dictatorship", 1
"Hob", "yawn", 2
"Hoch", "everyone, all, everything, each", 1
"HochDIch", "end, last item in a list", 5
"HochHom", "most, greater part", 1
"Hochlogh", "all times, always", 4
"HoD", "captain (rank)", 1
"Hogh", "week (Klingon)", 1
"Hoghjaj", "anniversary (measured in weeks)", 1
"HoH", "kill", 2
"HoH", "killing", 1
"HoHwI'", "Romulan hunter-killer probe", 1
"HoH'egh", "commit suicide", 2
"Hoj", "be cautious", 2
"HojnIy", "teen, teenager, adolescent, youth, young adult", 1
"Hol", "language", 1
"HolQeD", "linguistics", 1
"Holtej", "linguist", 1
"Hom", "bone", 1
"Hom", "weakling, runt, scrawny one, skinny one", 1
"Hom", "use the second toe", 2
"HomwI'", "second toe", 1
"HommaH", "appendix (of a book)", 1
"Hon", "doubt", 2
"Hong", "impulse power", 1
"Hongghor", "impulse drive", 1
"Hop", "be remote, be far", 2
"Hoq", "expedition", 1
"Hoqra'", "tricorder", 1
"Hoq", "pull, drag", 2
"HoQ", "be honored falsely, be falsely honorable", 2
"HoS", "be strong", 2
"HoS", "strength, energy, power", 1
"HoSchem", "energy field", 1
"HoS", "amplitude", 1
"HoSDo'", "energy beings", 1
"HoSghaj", "be powerful", 2
"HoSHal", "energy source", 1
"Hot", "touch, feel", 2
"Hotnagh", "basalt", 1
"Hotlh", "project, put on (screen)", 2
"Hotlh", "scan", 2
"HotlhwI'", "scanner", 1
"Hov", "star (astronomy)", 1
"HovHom", "sequin, spangle", 1
"HovpoH", "stardate", 1
"HovQeD", "astronomy", 1
"Hovtay'", "star system", 1
"Hovtej", "astronomer", 1
"Hovje'voH", "evolution (Darwinian)", 1
"Hoy", "be refined, be fancy, be sophisticated (pertaining to culture)", 2
"HoyHa'", "be awkward (uneasy feeling)", 2
"Hoy'", "congratulate", 2
"Ho'", "admire", 2
"Ho'", "tooth", 1
"Ho'", "idol, someone worthy of emulation, something deserving of respect", 1
"Ho'", "cog tooth, sprocket tooth", 1
"Ho''oy'", "toothache", 1
"Ho'DoS", "system, method, manner, technique", 1
"Ho'latbeD", "raison d'etre, 'ikigai', main or principle purpose (for something or of someone)", 1
"Ho'ya'", "ivory", 1
"Ho'yI'", "bow (weapon)", 1
"Hu", "zoo", 1
"Hu", "uh, umm", 7
"Hub", "defend", 2
"Hub", "defense", 1
"Hubbeq", "Klingon Defense Force", 1
"HubneS", "honor-defend", 2
"Huch", "money", 1
"HuchQeD", "economics", 1
"HuD", "mountain, hill", 1
"HuDqIj", "the Black Hills", 1
"HuDyar", "shed, shack", 1
"HuDyuQ", "HuDyuQ (name of planet)", 1
"HuD", "breast", 1
"HuDngech", "sine (curve)", 1
"Hugh", "throat", 1
"HuH", "slime", 1
"Huj", "be strange", 2
"Huj", "charge (up)", 2
"HujlIw", "needle", 1
"Hum", "be sticky", 2
"Human", "human", 1
"Humlaw'", "a creature like a ghargh, but with lots of wiggly legs", 1
"Hun", "khrun, type of animal (used for riding)", 1
"Hung", "security", 1
"Hup", "punish", 2
"Huq", "transact", 2
"HuQ'am", "gender", 1
"Hur", "outside", 1
"Hur", "background (e.g., music)", 1
"Hur", "pull, tug", 2
"HurwI'", "bow (weapon)", 1
"HurDagh", "stringed instrument (general term)", 1
"Hurgh", "be dark", 2
"Hurgh", "pickle (cucumber)", 1
"Hur'Iq", "outsider, foreigner", 1
"Hur'Iqngan", "Hur'q (person)", 1
"HuS", "hang", 2
"HuS", "Huss", 1
"HutDIch", "ninth", 5
"HutmaH", "ninety", 5
"HutmaH", "climax (sexual)", 1
"Hutvagh", "too many people or things in a place at once, traffic jam", 1
"Hutvav", "nerve (anatomy, physiology)", 1
"Hut'In", "nail", 1
"Hut'on", "byte", 1
"Hutlh", "lack, be without, to not have", 2
"Huv", "be clear, be not obstructed", 2
"Huv", "be great, be wonderful, be excellent, be splendid", 2
"Huy", "hum, purr", 2
"Huy", "be spicy, be piquant, be hot", 2
"Huy", "be libidinous", 2
"Huy'", "eyebrow", 1
"Huy'Dung", "forehead", 1
"Hu'", "days ago", 1
"Hu'", "get up", 2
"Hu'ma", "uh, umm", 7
"Hu'mI", "uh, umm", 7
"Hu'tegh", "general invective", 7
"jay", "the consonant j", 1
"jab", "serve (food)", 2
"jabbI'ID", "data transmission", 1
"jabmeH", "In Order to Serve", 1
"jabwI'", "food server, waiter, waitress", 1
"jach", "scream, cry out, shout, yell", 2
"jachwI'na'", "Master of the Scream", 1
"jaD", "throw around, hurl about", 2
"jaDchu'", "juggle (objects, not tasks)", 2
"jagh", "enemy", 1
"jaghIv", "rhythm", 1
"jaj", "day (from dawn to dawn)", 1
"jajlo'", "dawn", 1
"jajvam", "today", 1
"jal", "imagine, envision", 2
"jamjuD", "bounty", 1
"jamtlhach", "phosphorus", 1
"jan", "device", 1
"jan", "musical instrument", 1
"janbI'", "slope (mathematical term)", 1
"janIj", "bra", 1
"jantor", "witness (observer of an event)", 1
"jang", "answer, reply", 2
"jang", "react (to something chemically)", 2
"jangchuq", "react (chemically) to/on each other", 2
"jaq", "be bold", 2
"jaqmoH", "embolden", 2
"jaqtala'", "puberty, jak'tahla", 1
"jaQ", "be deep", 2
"jaQHa'", "be shallow", 2
"jar", "month (Klingon)", 1
"jarjaj", "anniversary (measured in months)", 1
"jargh", "forehead", 1
"jaS", "differently", 4
"jaSHa'", "similarly, likewise, in the same way", 4
"jaSrob", "cable", 1
"jat", "tongue", 1
"jat", "speak incoherently, mumble", 2
"jat", "be clumsy", 2
"jatyIn", "spiritual possession", 1
"jatlh", "speak, say", 2
"jatlhHa'", "misspeak, speak wrongly", 2
"javDIch", "sixth", 5
"javmaH", "sixty", 5
"jav", "sixth tone of nonatonic musical scale", 1
"jav", "prisoner", 1
"javtIm", "virus", 1
"jaw", "chat", 2
"jaw", "Lady, Lord (title for head of house)", 1
"jay'", "intensely (invective)", 4
"ja'", "tell, report", 2
"ja'chuq", "discuss, confer", 2
"ja'chuq", "succession ritual (ancient)", 1
"je", "also, and (joining nouns)", 6
"je", "also (follows the verb it modifies)", 4
"jech", "disguise", 2
"jech", "disguise, costume", 1
"jeD", "be thick, be dense, be viscous", 2
"jegh", "surrender, give up, capitulate, acquiesce", 2
"jeghpu'wI'", "conquered person", 1
"jeH", "be absentminded", 2
"jej", "be sharp", 2
"jejHa'", "be dull, be blunt (of blades)", 2
"jejSIp", "acetylene", 1
"jel", "shake, tremble", 2
"jelwaS", "iodine (element)", 1
"jem", "sense, feel, perceive, detect", 2
"jem'IH", "castle, fortress", 1
"jen", "be high", 2
"jentel", "tassel", 1
"jentu'", "a flightless aquatic bird", 1
"jengva'", "plate (for eating)", 1
"jeq", "protrude from", 2
"jeqpel", "push-up", 1
"jeqqIj", "club, bludgeon", 1
"jeQ", "be self-confident", 2
"jer", "surge (aircraft suddenly moves forward or backward)", 2
"jergh", "spasm", 2
"jeS", "participate", 2
"jev", "storm", 2
"jev", "wheeze, breathe noisily", 2
"jey", "defeat", 2
"jey", "itinerary", 1
"jey'", "tin", 1
"jey'naS", "double-headed ax", 1
"je'", "buy, purchase", 2
"je'", "feed (someone else), enrich spirit", 2
"je'ton", "counter, workbench", 1
"je'wagh'en", "louse-like Klingon bug", 1
"jIb", "hair (on head)", 1
"jIb", "execute by hanging", 2
"jIb'egh", "commit suicide by hanging", 2
"jIH", "viewing screen", 1
"jIH", "monitor", 2
"jIj", "be cooperative, cooperate", 2
"jIl", "neighbor", 1
"jIltob'or", "classic", 1
"jIm", "shrug", 2
"jIm", "heave (aircraft rising or falling without pitching)", 2
"jIn", "wish", 2
"jInaq", "amulet symbolizing a girl's coming of age", 1
"jInay'", "J'naii (planet)", 1
"jInay'ngan", "J'naii (person)", 1
"jInbo'", "bias", 1
"jInjoq", "type of bread", 1
"jInmol", "project", 1
"jIp", "penalty", 1
"jIqlem", "strap", 1
"jIr", "rotate, twirl", 2
"jIrmoH", "twirl bat'leth, cause bat'leth to rotate", 2
"jIrmoH", "crank, pedal", 2
"jIr", "Whoop-dee-doo!, La-dee-dah!, Who cares?!, Big deal!", 7
"jItuj'ep", "mummy", 1
"jIv", "be ignorant", 2
"jIvvo'", "criminal, villain, malefactor", 1
"jIy", "be umami, be savory, be earthy", 2
"jIyeStaS", "inflammation", 1
"jIyweS", "translation, gloss", 1
"jI'ev", "handle, knob, doorknob", 1
"jo", "resources", 1
"job", "zigzag, be jagged", 2
"joch", "be harmful", 2
"joD", "stoop", 2
"jogh", "quadrant", 1
"joH", "Lady, Lord (title for head of house)", 1
"joj", "area between", 1
"jojlu'", "consul", 1
"jol", "beam (aboard)", 2
"jol", "transporter beam", 1
"jolpat", "transporter system", 1
"jolpa'", "transporter room", 1
"jolvoy'", "transporter unit ionizer", 1
"jom", "install (a device)", 2
"jom", "put clothes on (someone else)", 2
"jon", "capture", 2
"jonHa'", "release", 2
"jonpIn", "engineering officer", 1
"jonSeH", "engine control", 1
"jonta'", "engine", 1
"jonwI'", "engineer", 1
"jop", "lunge, thrust", 2
"jop", "take turn", 2
"joq", "or, and/or (joining nouns)", 6
"joq", "flap, flutter, wave", 2
"joqwI'", "flag", 1
"joqmoH", "wave (a fan or anything else)", 2
"joQ", "rib", 1
"joQ", "strip of material in a susdek instrument", 1
"jor", "explode", 2
"jorneb", "warhead (of a torpedo)", 1
"jornub", "warhead (of a torpedo)", 1
"jorwI'", "explosive", 1
"jorchan", "view, scene, scenery, sight, landscape", 1
"jorngab", "shoulder piece of a Klingon uniform", 1
"joS", "gossip", 2
"joS", "rumor, gossip", 1
"joSraD", "crater", 1
"jot", "be calm", 2
"jot", "be bland (referring to food)", 2
"jotHa'", "be uneasy", 2
"jotlh", "take down", 2
"jotlhHa'", "put back up", 2
"joy'", "torture", 2
"jo'", "machinery", 1
"jo'", "blow into a container of some kind", 2
"jo'", "zoom in on", 2
"jo'Ha'", "zoom out", 2
"jo'ley'", "tent", 1
"jub", "be immortal", 2
"jubbe'", "be mortal", 2
"jubbe'wI'", "mortal", 1
"juch", "have a width of", 2
"juch", "be at a longitude", 2
"juH", "home", 1
"juHqo'", "home world", 1
"jul", "sun", 1
"julSIp", "helium", 1
"jum", "be odd", 2
"jun", "evade, take evasive action", 2
"jung", "flitter, dart", 2
"jungQu'", "adventure", 1
"jup", "friend", 1
"juS", "overtake, pass", 2
"jutngev", "nectar", 1
"juv", "measure", 2
"lay", "the consonant l", 1
"lab", "transmit data (away from a place)", 2
"lach", "exaggerate", 2
"lachvoH", "hive, beehive", 1
"laD", "read", 2
"lagh", "ensign", 1
"lagh", "take apart, disassemble", 2
"laH", "ability", 1
"laj", "accept", 2
"laj", "acceptance", 1
"lajQo'", "reject", 2
"lalDan", "religion", 1
"lam", "be dirty", 2
"lam", "dirt", 1
"lan", "place", 2
"lanSoy", "row or line (of people or things expected to be in motion)", 1
"lang", "be thin, be narrow", 2
"lap", "vote, cast a ballot", 2
"laq", "flap", 2
"laq", "speak gibberish", 2
"laqlaq", "gibberish", 1
"laQ", "fire, energize (e.g., thrusters)", 2
"largh", "smell, sense odors", 2
"larveS", "pus", 1
"laSvargh", "factory", 1
"laS", "ink up, put paint on a brush", 2
"lat", "shrine, monument, memorial (building)", 1
"latlh", "additional one, other one", 1
"lav", "shrub", 1
"lav", "lean, incline, slant", 2
"law", "degree (traditional unit of angle)", 1
"lawrI'", "degree (unit of angle)", 1
"law'", "be many, be numerous", 2
"law'wan", "inertia (physics)", 1
"lay", "air (technical term)", 1
"layyub", "coating, crust, patina", 1
"lay'", "promise", 2
"lay'Ha'", "break one's word", 2
"la'", "commander (specific rank)", 1
"la'qab", "whistling sound (produced without using device)", 1
"la'quv", "Supreme Commander", 1
"la'rut'an", "mica (mineral group)", 1
"la'SIv", "turtle, tortoise", 1
"la'tInum", "latinum", 1
"la'yIgh", "spice", 1
"la''a'", "commandant", 1
"lech", "blackmail", 2
"lechtal", "map line (traditional coordinate system)", 1
"lechvI'", "map coordinate (traditional coordinate system)", 1
"leD", "be perpendicular, be at a right angle", 2
"legh", "see", 2
"leH", "maintain", 2
"leH", "maintenance", 1
"lel", "get out, take out", 2
"lem", "hoof", 1
"len", "recess, break", 1
"lenmaq", "Lenmak", 1
"leng", "roam, travel, rove", 2
"leng", "trip, voyage", 1
"lengwI'", "rover (grammatical term)", 1
"lep", "solid", 1
"leQ", "switch", 1
"ler", "wobble", 2
"lerchu'", "oscillate", 2
"lerup", "bacterium, bacteria", 1
"lervaD", "auction", 1
"leS", "days from now", 1
"leS", "rest, relax", 2
"leSpal", "type of stringed instrument", 1
"leSpoH", "shore leave", 1
"leSSov", "foresight", 1
"let", "be hard (like a rock)", 2
"letbaQ", "rectangle", 1
"letbIng", "mercury", 1
"letlh", "stairs, stairway", 1
"letlh", "stairway leading to door of a ship", 1
"lev", "hard palate, roof of mouth", 1
"lev", "move bat'leth from vertical to horizontal orientation", 2
"lev", "compensate, make up for", 2
"levwIt", "almond (kind of Klingon nut)", 1
"lew", "bloom", 2
"lewnejchop", "boron", 1
"ley'", "nose", 1
"le'", "be special, be exceptional", 2
"le'be'", "be unexceptional, be nonspecific", 2
"le'mIS", "blockade", 1
"le'yo'", "pride (emotion)", 1
"le''aq", "messenger", 1
"lIb", "be impending, be imminent, loom", 2
"lIch", "pour (into/onto anything)", 2
"lID", "travel or move a specified or measurable distance or trajectory", 2
"lIgh", "ride (as passenger)", 2
"lIghon", "Ligon", 1
"lIghonngan", "Ligonian", 1
"lIH", "introduce", 2
"lIH", "begin a song", 2
"lIj", "forget", 2
"lIjbach", "density", 1
"lIm", "panic", 2
"lIl", "simulate, impersonate", 2
"lIlwI'", "simulator", 1
"lIn", "share", 2
"lIn", "go online (connect to computer network)", 2
"lInDab", "espionage", 1
"lInHa'", "go offline (disconnect from computer network)", 2
"lIng", "produce", 2
"lIngta'", "type of animal, lingta", 1
"lIngwI'", "generator", 1
"lIq", "round up", 2
"lIQ", "be stuck (mentally, on a problem)", 2
"lIr", "a nocturnal bird", 1
"lIr'el", "L'Rell", 1
"lIS", "adjust", 2
"lIS'ab", "type of rodent", 1
"lIt", "get on (to)", 2
"lItHa'", "get off (of)", 2
"lIvqa'nan", "doorframe", 1
"lIvrI'", "granite", 1
"lIw", "substitute, stand-in, temporary surrogate", 1
"lIwnal", "concubine", 1
"lIy", "comet", 1
"lI'", "be useful", 2
"lI'", "transmit data (to a place)", 2
"lI'choD", "plasma", 1
"lI'HemvI'", "dopamine", 1
"lob", "obey", 2
"lobHa'", "disobey", 2
"loch", "mustache", 1
"loch", "be a fraction of, make up a portion of, constitute part of", 2
"loD", "male, man", 1
"loDHom", "boy", 1
"loDnal", "husband", 1
"loDnI'", "brother", 1
"logh", "space, outer space", 1
"loghjaj", "Thursday", 1
"loghqam", "unit of measure, 1.25 light years", 1
"logh'ob", "chest", 1
"logh'ob", "front (exterior surface)", 1
"loH", "administer", 2
"loH", "administration", 1
"loHjan", "CPU", 1
"loHwI'", "magistrate", 1
"loj", "be all gone", 2
"lojmIt", "door, gate", 1
"lojmItjaj", "Saturday", 1
"lol", "be in a stance, be in a pose (people, animals, or martial arts)", 2
"lol", "be in an attitude (aircraft)", 2
"lol", "a specific position in the martial arts form Mok'bara", 1
"lolchu'", "be in a correct attitude (aircraft)", 2
"lolchu'taH", "maintain a correct attitude (aircraft)", 2
"lolmoH", "maneuver (an aircraft) to be in an attitude", 2
"lolSeHcha", "attitude-control thrusters", 1
"loltaH", "maintain an attitude (aircraft)", 2
"lom", "corpse", 1
"lon", "abandon", 2
"lop", "observe, celebrate (a ritual)", 2
"lop", "celebration", 1
"lopno'", "party, celebration (a specific type of Klingon party or celebration)", 1
"loQ", "slightly, a little bit", 4
"loQHa'", "considerably, appreciably", 4
"loq", "be extinct", 2
"lor", "cousin (cross-cousin; child of 'IrneH or 'e'mam)", 1
"lor", "nephew, niece (cross-nibling)", 1
"lorbe'", "female cousin, niece (cross)", 1
"lorloD", "male cousin, nephew (cross)", 1
"loS", "wait (for)", 2
"loSDIch", "fourth", 5
"loSmaH", "forty", 5
"loS", "fourth tone of nonatonic musical scale", 1
"loScha'", "coincidence", 1
"loSpev", "quadrotriticale", 1
"lot", "catastrophe", 1
"lot", "scratch", 2
"lotregh", "anaemia", 1
"lotlh", "rebel", 2
"lotlhwI'", "rebel", 1
"lotlhmoq", "a bird that swoops into the water in order to catch food, but cannot swim", 1
"loval", "Loval", 1
"loy", "guess", 2
"loy'", "have personality, be charismatic, be charming", 2
"lo'", "use, make use of", 2
"lo'", "use, mode", 1
"lo'laH", "be valuable", 2
"lo'laHbe'", "be worthless", 2
"lo'laHbe'ghach", "worthlessness", 1
"lo'laHghach", "value", 1
"lu", "fall (suffer loss of status)", 2
"luch", "equipment, gear", 1
"luDnama'", "fractal", 1
"luH", "yank", 2
"luH", "cause (someone) to confess or reveal a secret", 2
"luH", "intestine", 1
"luj", "fail, lose (not win)", 2
"lul", "fight, battle (relatively major fight)", 2
"lulIgh", "refuge", 1
"lum", "postpone, procrastinate", 2
"lun", "swell, swell up", 2
"lung", "type of animal, loong (lizardlike)", 1
"lunglIH", "turbine, propeller", 1
"lungrI'", "longitude", 1
"lungrI'tal", "meridian (longitude)", 1
"lungtal", "map line (traditional coordinate system)", 1
"lungvI'", "map coordinate (traditional coordinate system)", 1
"lup", "second (of time)", 1
"lup", "transport", 2
"lupDuj", "transport ship", 1
"lupDujHom", "shuttlecraft", 1
"lupwI'", "jitney, bus", 1
"luq", "yes, okay, I will", 7
"luqara'", "Lukara", 1
"luqlev", "curfew", 1
"lur", "pupil (of eye)", 1
"lurDech", "tradition", 1
"lurgh", "direction (spatial)", 1
"lurSa'", "Lursa", 1
"luS", "be submerged in, be immersed in, be surrounded by", 2
"luSpet", "black hole (astronomical phenomenon)", 1
"lut", "story, tale", 1
"lutlh", "be primitive", 2
"luvnup", "daydream", 1
"lu'", "yes, okay, I will", 7
"lu'lap", "beep noise", 1
"may", "the consonant m", 1
"mab", "treaty, agreement, contract, commitment", 1
"mab", "account (for using a service)", 1
"mabeb", "toad-like or frog-like creature", 1
"mach", "be small", 2
"maD", "be cracked", 2
"magh", "betray", 2
"maghwI'", "traitor", 1
"magh", "grass", 1
"maghpub", "novel", 1
"maH", "ten", 5
"maHSaghan", "ten billion", 5
"maH'uy'", "ten million", 5
"maHnaD", "protein", 1
"maHpIn", "bowl (large)", 1
"maj", "good (expressing satisfaction)", 7
"majaj", "cabbage, lettuce", 1
"majQa'", "well done, very good", 7
"majyang", "tile", 1
"malja'", "business", 1
"manta'", "pod (seed case), cocoon", 1
"mang", "soldier", 1
"mangghom", "army", 1
"mangHom", "cadet", 1
"manggha", "station (train)", 1
"maq", "proclaim", 2
"maqDar", "epithet, mak'dar", 7
"maqlegh", "priest, priestess", 1
"maqoch", "buddy, pal, close male friend of a male", 1
"maqSung", "bee, wasp", 1
"maQ", "omen, sign", 1
"maQmIgh", "dark omen, sign of evil coming", 1
"mar", "use the big toe", 2
"marwI'", "big toe, first toe", 1
"mara", "Mara", 1
"marQen", "eddy (water)", 1
"martaq", "Martok", 1
"marvargh", "ballet (Klingon classical ballet, a form of martial arts)", 1
"maS", "prefer", 2
"maS", "moon", 1
"maSwov", "moonlight", 1
"matSu'", "commando", 1
"matHa'", "gunner", 1
"matlh", "be loyal", 2
"matlh", "Maltz", 1
"matlhHa'", "be disloyal", 2
"mavje'", "liver", 1
"mavjop", "paper clip", 1
"maw", "offend", 2
"maw'", "be crazy", 2
"may", "be fair", 2
"mayqar", "braid, knotwork", 1
"maySon", "superconductivity", 1
"mayvIm", "embryo", 1
"may'", "battle", 1
"may'Duj", "battle cruiser", 1
"may'luch", "battle gear, panoply, complete set of armor and weapons", 1
"may'morgh", "battle array (set of equipment)", 1
"may'ron", "accordion, concertina", 1
"ma'", "accommodate", 2
"ma'egh", "premiere", 1
"ma'lI'", "fibre", 1
"ma'to'vor", "Mauk-to'Vor ritual", 1
"ma'veq", "type of knife", 1
"meb", "guest", 1
"mebpa'mey", "hotel", 1
"meb", "experience a vision", 2
"mech", "trade", 2
"megh", "lunch", 1
"megh'an", "end (of stick, rope, etc.), other end from 'er'In", 1
"meH", "bridge (of a ship)", 1
"meHghem", "arts, the arts, culture", 1
"mej", "leave, depart", 2
"mejnay", "apron (clothing)", 1
"mej'aD", "artery", 1
"melchoQ", "marrow, bone marrow", 1
"mellota'", "Melota", 1
"mel'ogh", "chrysalis", 1
"mem", "catalog", 1
"men", "have an area of", 2
"mep", "plastic", 1
"meq", "reason, motive, logical thinking, topic, subject, theme", 1
"meq", "reason, think logically", 2
"meqba'", "legal proceeding, type of", 1
"meqHoD", "bypass", 1
"meqleH", "mek'leth (type of weapon; smaller, one-handed version of bat'leth)", 1
"meqQeD", "philosophy (e.g., academic discipline)", 1
"meqtej", "philosopher", 1
"meQ", "burn, be on fire", 2
"meQboghnom", "Kahless' revolutionary banner", 1
"meQ", "burn, set on fire (food preparation)", 2
"meQ", "be burnt (food preparation)", 2
"meQ", "climax (sexual)", 2
"meQHam", "ironically, counterintuitively, incongruously", 4
"mer", "surprise", 2
"mergh", "be combined, be mixed together", 2
"mergh", "be complex (used in math)", 2
"meS", "knot", 1
"meS", "knot, tie a knot", 2
"meS", "encrypt", 2
"meSHa'", "unknot, untie a knot", 2
"meSHa'", "decrypt", 2
"meSchuS", "large wind instrument", 1
"meStlhal", "coal", 1
"mev", "stop, cease", 2
"mevyap", "Stop, [it is] enough!", 7
"mew'", "cope (with), deal well (with), handle (a difficulty or challenge)", 2
"mey", "match, fit onto, interlock with, interlace with, mesh with", 2
"meyrI'", "square (shape)", 1
"mey'", "polygon", 1
"me'", "aunt (mother's sister)", 1
"me'nal", "aunt (mother's brother's wife)", 1
"me'cheD", "cross (+), ex (x)", 1
"mIch", "sector, zone", 1
"mID", "colony", 1
"mIHneS", "grasshopper", 1
"mIgh", "be evil", 2
"mIjDang", "fin, flipper", 1
"mIl", "be formerly honored", 2
"mIllogh", "picture, (visual) depiction", 1
"mIl'oD", "type of animal, sabre bear", 1
"mIm", "delay", 2
"mIn", "eye", 1
"mInyoD", "eyelid", 1
"mIng", "socialize, socialize with", 2
"mIp", "be rich", 2
"mIp", "wealth, richness", 1
"mIqta'", "machinery", 1
"mIQ", "deep-fry", 2
"mIQ", "forehead", 1
"mIr", "chain", 1
"mIr", "streak", 1
"mIrSam", "(smoking) pipe", 1
"mIS", "be confused, be mixed up", 2
"mIS", "confusion", 1
"mISmoH", "confuse", 2
"mISjennegh", "marble (material)", 1
"mIt", "be appropriate, be suitable, be proper for the situation", 2
"mItlh", "forge (metal)", 2
"mItlhon", "smaller sail", 1
"mIv", "helmet", 1
"mIv", "metal flat-bottomed pot", 1
"mIv'a'", "crown", 1
"mIvwa'", "scar (from wound)", 1
"mIw", "procedure, process, step, stage (in a process), recipe, formula", 1
"mIwba'", "trial (legal)", 1
"mIy", "brag", 2
"mI'", "number", 1
"mI'QeD", "mathematics", 1
"mI'tej", "mathematician", 1
"mI'", "dance, run in place, do calisthenics", 2
"mI'wI'", "dancer", 1
"mI'rab", "spiral", 1
"mI'lInnID", "M'Lind", 1
"mob", "be alone", 2
"mob", "be odd (used in math)", 2
"mobHa'", "be even (used in math)", 2
"moch", "superior", 1
"moD", "hurry", 2
"mogh", "be frustrated", 2
"mogh", "Mogh", 1
"moH", "be ugly", 2
"moH", "exert undue influence on", 2
"moHaq", "prefix", 1
"moHbey", "trapezium", 1
"moj", "become", 2
"mojaq", "suffix", 1
"mojaQ", "suffix", 1
"mol", "bury", 2
"molHa'", "dig up", 2
"mol", "grave", 1
"molor", "Molor", 1
"mon", "capital (of a place)", 1
"mon", "smile, grin, sneer, snarl, smirk", 2
"monQIv", "algae", 1
"mong", "neck", 1
"mongDech", "collar", 1
"mong'em", "mong'em maneuver", 1
"mop", "robe", 1
"moq", "beat (something with an implement)", 2
"moqlam", "feldspar", 1
"moqtay'", "bruise", 1
"moQ", "sphere", 1
"moQ", "be blistered", 2
"moQbara'", "Mok'bara (martial arts form)", 1
"moQbID", "dome", 1
"mor", "be agile, be dextrous", 2
"moratlh", "Morath", 1
"morgh", "protest", 2
"morgh", "unit of area (27 square 'ujmey)", 1
"morwI'", "ant, formicidae", 1
"moS", "compromise", 2
"mot", "be stunned (rendered unconscious or dazed, like with a phaser)", 2
"motlh", "be usual, be standard, be normal", 2
"motlh", "usually, typically, as expected", 4
"motlhbe'", "be unusual", 2
"mov", "top of foot", 1
"moy'bI'", "slingshot", 1
"mo'", "cage", 1
"mo'", "motive, motivation, grounds, reason, rationale", 1
"mo'bIj", "latch", 1
"mo'rISqa'", "Morska", 1
"mo'rISqa'ngan", "Morskan (person)", 1
"mub", "be legal", 2
"much", "present", 2
"much", "perform (music)", 2
"much", "strike a pose or stance (martial arts)", 2
"much", "presentation", 1
"muchpa'", "auditorium (room)", 1
"muchwI'", "musician", 1
"muD", "atmosphere", 1
"muD", "weather (in general)", 1
"mugh", "translate", 2
"mughato'", "mugato", 1
"mughwI'", "translator", 1
"muH", "execute, put to death", 2
"muj", "be wrong, be incorrect, be factually wrong", 2
"mul", "be stubborn", 2
"mul'aS", "clarinet (clarinet-like instrument)", 1
"mum", "taste, sense flavors", 2
"mum", "fancy, have a crush on", 2
"mun", "intervene", 2
"mun'a'", "unit of area", 1
"mung", "origin", 1
"mup", "impact, strike", 2
"mupwI'", "hammer", 1
"mupwI'Hom", "mallet (for striking a musical instrument)", 1
"mupSoy", "moopsy", 1
"muq", "have a volume of", 2
"mur", "wince, cringe, flinch", 2
"murgh", "droop, slouch, be limp", 2
"muS", "hate, detest", 2
"muSHa'", "love", 2
"muSghoraw", "valve", 1
"mut", "be selfish", 2
"mut", "species", 1
"mutchoH", "evolution (Darwinian)", 1
"mutwa'", "protozoan", 1
"mutlh", "construct, assemble, put together, manufacture", 2
"muv", "join", 2
"muvchuqmoH", "unite", 2
"muvmoH", "recruit", 2
"muvtay", "initiation", 1
"muylIS", "eyelash", 1
"mu'", "word", 1
"mu'ghom", "dictionary", 1
"mu'qaD", "curse", 1
"mu'tay'", "vocabulary", 1
"mu'tlhegh", "sentence", 1
"mu'vIb", "whistle (hand-held device)", 1
"nay", "the consonant n", 1
"nab", "plan", 2
"nab", "plan, procedure", 1
"nach", "head", 1
"naD", "praise, commend, approve", 2
"naD", "commendation", 1
"naDev", "here, hereabouts", 1
"naDHa'", "discommend, disapprove", 2
"naDHa'ghach", "discommendation", 1
"naDqa'ghach", "re-commendation", 1
"nagh", "rock, stone, ceramic material", 1
"naghboch", "gemstone", 1
"naH", "fruit, vegetable", 1
"naHjej", "thistle", 1
"naHlet", "nut, nuts", 1
"naHnagh", "pit (of fruit)", 1
"naH", "be hostile, be malicious, be unfriendly, be antagonistic", 2
"naj", "dream", 2
"najaj", "rival", 1
"najmoHwI'", "lullaby", 1
"nalqaD", "mate challenge", 1
"nam", "move counterclockwise", 2
"namchIl", "chlorophyll", 1
"namlIgh", "creature", 1
"namtun", "the familiar beginning of a song", 1
"namwech", "paw", 1
"namyaS", "hood (of a cloak, robe, sweatshirt, or whatever)", 1
"nan", "gouge", 2
"nan", "use the fourth toe", 2
"nan", "martial arts kick", 2
"nanwI'", "chisel", 1
"nanwI'", "fourth toe", 1
"nap", "be simple", 2
"naptop", "eclipse", 1
"naQ", "be full, be whole, be entire, be complete", 2
"naQ", "cane, staff, stick", 1
"naQ", "ponytail", 1
"naQHom", "stick (used to strike percussion instrument)", 1
"naQjej", "spear", 1
"naQjejHom", "arrow (non-Klingon weaponry)", 1
"naq", "be iridescent", 2
"nar", "reflect", 2
"nargh", "appear", 2
"nargh", "escape", 2
"naS", "be vicious", 2
"naSIn", "vertical post (for railing)", 1
"natlIS", "last item in a list", 1
"natlh", "use up, consume, expend, drain", 2
"natlh", "be reprehensible, be disgusting, be contemptible", 2
"nav", "paper, sheet of paper", 1
"navSu'", "key, legend (as on a map)", 1
"nawlogh", "squadron", 1
"naw'", "access", 2
"naw'", "access", 1
"naw'wat", "remote, small, desolate place", 1
"nay", "marry (wife does this)", 2
"nay'", "course, dish (at a meal)", 1
"na'", "be salty, be brackish", 2
"na'", "be sure, be definite, be positive, be certain", 2
"na'ran", "type of fruit", 1
"neb", "beak, bill", 1
"neb", "nozzle", 1
"nebeylI'", "sarcophagus", 1
"nech", "be lateral, move laterally", 2
"negh", "soldiers", 1
"neghvar", "Negh'Var (vessel)", 1
"neHHa'", "not only", 4
"neHjej", "thistle", 1
"neHmaH", "neutral zone", 1
"nej", "look for, seek, search for", 2
"nejwI'", "probe", 1
"nel", "match, pair up, map onto", 2
"nelchu'", "fit in perfectly, fit perfectly", 2
"nelwI'", "partner (for objects which come in matching pairs)", 1
"nelmeS", "hyperlink", 1
"nem", "years from now", 1
"nen", "growth, maturation", 1
"nen", "be mature, be grown-up, be adult", 2
"nenchoH", "mature, grow up", 2
"nenghep", "Age of Ascension", 1
"nentay", "Rite of Ascension", 1
"neng'el", "grill, grate (metal grid or lattice)", 1
"nep", "lie, fib", 2
"neq", "intersect", 2
"neqjung", "contact, encounter, rendezvous", 1
"neqratlh", "glasses, spectacles", 1
"neS", "be crunchy, be crispy", 2
"neSngech", "dormouse-like animal (active during night), type of animal", 1
"neSlo'", "small mirror", 1
"net", "that (previous topic)", 3
"netlh'uy'", "ten billion", 5
"nevroD", "tentacle", 1
"nev'ob", "thigh, upper arm", 1
"nevDagh", "type of pot with handles (used for food preparation)", 1
"nev'aQ", "sarcophagus", 1
"newlugh", "cyst (medical)", 1
"ne'", "yeoman", 1
"ne'Derlan", "The Netherlands", 1
"nIb", "be identical", 2
"nIbpoH", "deja vu", 1
"nIch", "ammunition", 1
"nID", "attempt, try", 2
"nIH", "right (side)", 1
"nIH", "steal", 2
"nIHwI'", "thief", 1
"nIj", "leak", 2
"nIl", "be grassy, be verdant", 2
"nIl'atrogh", "charcoal", 1
"nIm", "milk", 1
"nIn", "fuel", 1
"nIpon", "Japan", 1
"nIq", "weave", 2
"nIqDob", "perforator, hole punch", 1
"nIqHom", "software", 1
"nIQ", "breakfast", 1
"nIrjen", "conquest", 1
"nIS", "hinder, interfere (with), disrupt", 2
"nISwI'", "disruptor", 1
"nIt", "be plain, be pure, be uncorrupted, be unsullied", 2
"nIteb", "alone, acting alone", 4
"nItebHa'", "together", 4
"nItSol", "knob, pull, handle", 1
"nItlh", "finger", 1
"nItlhpach", "fingernail", 1
"nItlhpach", "flat end of a pigment stick", 1
"nIv", "be superior", 2
"nIvnav", "pajamas", 1
"nIwqen", "gill", 1
"nIyma'", "phantom, apparition", 1
"nI'", "be long, be lengthy (duration)", 2
"nI'qur", "kelp (Klingon seaweed)", 1
"nob", "gift", 1
"nob", "give", 2
"nobHa'", "give back, return", 2
"nobmeD", "skeleton (anatomy)", 1
"noch", "sensor", 1
"nochmIt", "spin (quantum physics)", 1
"noD", "retaliate", 2
"noDwI'", "avenger", 1
"nogh", "writhe", 2
"noH", "judge, estimate", 2
"noH", "war (an individual war)", 1
"noj", "lend", 2
"nol", "funeral", 1
"nom", "fast, quickly", 4
"nompuq", "authority, evidence, attestation, reference, citation", 1
"non", "be rotten", 2
"nong", "be passionate", 2
"nong", "be great, be wonderful, be excellent, be splendid", 2
"nop", "omit", 2
"noq", "nipple (anatomy)", 1
"noq", "nipple (on bottles, etc.)", 1
"noQ", "be organic (carbon-based)", 2
"noregh", "Norway", 1
"norgh", "type of animal, norg (shark-like sea creature)", 1
"nortlham", "descendant", 1
"noS", "eat in small mouthfuls, nibble", 2
"noSna'", "amount, quantity", 1
"noSvagh", "deodorant", 1
"notqa'", "a large, black bird", 1
"notron", "curtain, drape", 1
"notlh", "be obsolete", 2
"nov", "alien, outsider, foreigner", 1
"nov", "be foreign, be alien", 2
"noy", "be famous, be well-known", 2
"no'", "ancestors, forebearers (culture or societal)", 1
"no'QeD", "genealogy", 1
"no'tej", "genealogist", 1
"no'negh", "sulfur", 1
"no''och", "forehead", 1
"nub", "be suspect", 2
"nubwI'", "predecessor", 1
"nuch", "coward", 1
"nuD", "examine", 2
"nugh", "society (group of people with shared culture)", 1
"nughQeD", "sociology", 1
"nughtej", "sociologist", 1
"nughI'", "twist knuckle into someone's head", 2
"nuH", "weapon", 1
"nuH", "possibility", 1
"nuHHom", "small arms", 1
"nuHmey", "arsenal", 1
"nuHpIn", "weapons officer", 1
"nuj", "mouth", 1
"nulqIm", "media (content items)", 1
"num", "promote", 2
"nung", "precede", 2
"nungmaH", "hybrid", 1
"nup", "decrease", 2
"nuq", "what?", 8
"nuqDaq", "where?", 8
"nuqjatlh", "what did you say? huh? what?", 7
"nuqneH", "what do you want? (closest thing to a greeting; not normally used by Klingons)", 7
"nuQ", "annoy, bother", 2
"nur", "dignity", 1
"nural", "Neural", 1
"nuralngan", "Neuralese", 1
"nurgh", "be awkward (uneasy feeling)", 2
"nuS", "ridicule", 2
"nutye'", "olive tree (Klingon plant)", 1
"nuv", "person (humanoid)", 1
"nu'", "be particularly small", 2
"nu'Qan", "alcove", 1
"ngay", "the consonant ng", 1
"ngab", "disappear, vanish", 2
"ngach", "debate", 2
"ngaD", "be stable, be balanced", 2
"ngaDmoH", "stabilize", 2
"ngaDmoHwI'", "stabilizer (component of a ship)", 1
"ngaDmoQ", "gyroscope", 1
"ngagh", "mate with", 2
"ngaH", "squeeze (an object)", 2
"ngaj", "be short (in duration)", 2
"ngajrun", "puzzle, riddle", 1
"ngal", "be chewy", 2
"ngam", "adhere, stick", 2
"ngammoH", "stick (something to something else)", 2
"ngam'eQ", "gluten", 1
"ngan", "inhabitant", 1
"ngang", "vary, be varying", 2
"ngang", "straddle", 2
"ngap", "be consonant", 2
"ngapHa'", "be discordant, be dissonant", 2
"ngaq", "support (military term)", 1
"ngaQ", "be locked, be sealed, be secured, be fastened", 2
"ngaQmoH", "lock, seal, secure, fasten", 2
"ngaQmoH", "sign out, log out", 2
"ngaQHa'moH", "unlock, unseal, unsecure, unfasten", 2
"ngaQHa'moH", "sign in, log in", 2
"ngaQHa'moHwI'", "key", 1
"ngar", "be miraculous, be supernatural, be wondrous", 2
"ngaS", "contain (have inside)", 2
"ngaSwI'", "container", 1
"ngat", "gunpowder", 1
"ngat", "herbed granulated cartilage (for food preparation)", 1
"ngav", "writer's cramp", 1
"ngavyaw'", "large canine-like creature", 1
"ngaw", "erode", 2
"ngawDeq", "mixing stick with flattened, paddlelike end", 1
"ngaw'", "be deficient, be incomplete, be partial", 2
"ngayvo'wan", "work pants", 1
"ngay'", "glory", 1
"nga'chuq", "sex, perform sex", 2
"ngeb", "be counterfeit, be false, be fake", 2
"ngech", "valley", 1
"ngech", "woman's cleavage", 1
"ngeD", "be easy", 2
"ngeD'on", "space (mathematical/geometrical sense)", 1
"ngeD'onQeD", "geometry", 1
"ngegh", "traffic in", 2
"ngeH", "send", 2
"ngeHbej", "cosmos", 1
"ngeHvuymItlh", "anagram", 1
"ngej", "infect", 2
"ngel", "attract, lure", 2
"ngelwI'", "bait", 1
"ngel'aH", "peasant", 1
"ngel'ongbIj", "paresthesia, pins and needles", 1
"ngem", "forest, woods", 1
"ngen", "be numb", 2
"ngeng", "lake", 1
"ngengHom", "pond", 1
"ngengroQ", "type of sea creature", 1
"ngep", "override, take/have priority", 2
"ngep'oS", "stairs, stairway (except at ship door)", 1
"ngeq", "store, hoard, cache", 2
"ngeqwI'", "capacitor", 1
"ngeQ", "bump into, run into, collide with", 2
"nger", "theory", 1
"ngeS", "bake (subject is food)", 2
"ngeSmoH", "bake (object is food)", 2
"ngeSlIch", "loan", 1
"ngetlh", "diffract", 2
"ngev", "sell", 2
"ngevwI'", "seller", 1
"ngew", "be old, be long-lasting, be longtime, be enduring", 2
"ngeyyIgh", "baryon", 1
"nge'", "take away", 2
"ngIb", "ankle", 1
"ngIb", "slang term of deprecation", 1
"ngIbvay", "type of animal (weird animal found on Qo'noS that looks like a rock)", 1
"ngIDvoS", "lead (element)", 1
"ngIj", "be rowdy, be unruly", 2
"ngIl", "dare", 2
"ngIng", "be negatively charged, have a negative charge", 2
"ngIm", "be putrid", 2
"ngIn", "be turbulent", 2
"ngIp", "borrow", 2
"ngIr", "knead, massage", 2
"ngIq", "a single one, each one", 1
"ngIS", "lubricant (special type)", 1
"ngIt", "ride (bicycle, motorcycle, horse)", 2
"ngItHel", "stringed instrument which is bowed, violin", 1
"ngItlh", "be stuck (unable to move)", 2
"ngIv", "patrol", 2
"ngI'", "have a weight of, weigh", 2
"ngob'at", "breast", 1
"ngoch", "policy", 1
"ngochjuH", "quark (particle)", 1
"ngoD", "fact", 1
"ngoDHom", "trivia, trivial fact", 1
"ngogh", "block, lump, brick", 1
"ngoH", "smear", 2
"ngoH", "paint using fingers", 2
"ngoj", "be restless", 2
"ngol", "move bat'leth from horizontal to vertical orientation", 2
"ngolpel", "sit-up", 1
"ngom", "be geeky", 2
"ngomwI'", "geek", 1
"ngon", "bubble", 2
"ngonDer", "nostalgia", 1
"ngong", "experiment", 1
"ngong", "experiment", 2
"ngop", "plates (for eating)", 1
"ngoq", "code", 1
"ngoqDe'", "encoded message", 1
"ngoQ", "goal, purpose", 1
"ngor", "cheat", 2
"ngoS", "dissolve", 2
"ngotrI'", "latitude", 1
"ngotrI'tal", "parallel (latitude)", 1
"ngottal", "map line (traditional coordinate system)", 1
"ngotvI'", "map coordinate (traditional coordinate system)", 1
"ngotlh", "be fanatical", 2
"ngov", "slither, wriggle, squirm, writhe", 2
"ngoy'", "be responsible", 2
"ngo'", "be old (not new)", 2
"ngub", "migrate, immigrate, emigrate", 2
"nguD", "be glued to", 2
"nguDwI'", "glue", 1
"nguDHIj", "synesthesia", 1
"ngugh", "then, at that time", 4
"nguH", "testify", 2
"nguHwI'", "witness (in court)", 1
"ngujlep", "mouthpiece (of a wind instrument)", 1
"ngun", "perch", 2
"ngup", "cape (clothing)", 1
"ngup", "authority, power, one in authority or in charge", 1
"ngup'a'", "The Dominion", 1
"nguq", "be arrogant, be haughty, be conceited", 2
"ngur", "be autistic", 2
"nguSDI'", "motor", 1
"ngutlh", "letter, written character, glyph", 1
"nguv", "be dyed, be stained, be tinted", 2
"nguvmoH", "dye, stain, tint", 2
"nguy", "scoff", 2
"ngu'", "identify", 2
"ngu'lIj", "soot", 1
"pay", "the consonant p", 1
"pab", "follow (rules)", 2
"pabHa'", "misfollow [the rules], follow [the rules] wrongly", 2
"pab", "grammar", 1
"pach", "claw, talon", 1
"pagh", "nothing, none, no one", 1
"paghDIch", "zeroth", 5
"paghlogh", "never", 4
"pagh", "or, either/or (joining sentences)", 6
"paghur", "hermit, recluse", 1
"paH", "gown, dress", 1
"paj", "resign", 2
"pal'ar", "kinsperson, family member", 1
"pan", "spark, emit sparks", 2
"pan", "solve", 2
"pang", "pluck (a stringed instrument)", 2
"paq", "Pok", 1
"paq'batlh", "Book of Honor", 1
"paQ", "meditate (on), cogitate (about), reflect (on), contemplate", 2
"paQjen", "sequin, spangle", 1
"paQDI'norgh", "teachings", 1
"par", "dislike", 2
"parbIng", "a mid-sized bird with particularly garish coloring (at least from a Klingon point of view)", 1
"parchech", "gypsum", 1
"pargh", "be synthetic, be artificial", 2
"parHa'", "like", 2
"parmaq", "love, romance", 1
"parmaqqay", "romantic companion, romantic partner", 1
"paS", "be late", 2
"paSjav", "cinnamon-like Klingon plant", 1
"paSlogh", "socks", 1
"paSrIq", "fabric used in carpets and rugs", 1
"pat", "system", 1
"patmor", "emerald", 1
"patlh", "rank (military, governmental), level, layer, standing", 1
"patlh", "order (as in alphabetical order)", 1
"patlh", "be ranked, have a status, be graded, be sorted", 2
"patlhmoH", "rank, assign status, sort, compare", 2
"pav", "be urgent", 2
"paw", "arrive", 2
"paw'", "collide", 2
"paw'", "butt heads", 2
"paw'aD", "vein", 1
"pay", "regret", 2
"pay'", "suddenly", 4
"pay'an", "particle", 1
"pay'rIn", "archeological site", 1
"pa'", "room, enclosed area, chamber", 1
"pa'", "there, over there, thereabouts", 1
"pa'jaH", "rhyme", 1
"pa'logh", "the past (as a whole)", 1
"pa'nItlh", "aisle", 1
"pa'vo", "Pahvo", 1
"pa'vongan", "Pahvan", 1
"peb'ot", "type of fruit", 1
"peD", "snow, fall slowly (like snow)", 2
"pegh", "keep something secret", 2
"pegh", "be secret", 2
"pegh", "secret", 1
"peHghep", "Age of Inclusion", 1
"pej", "demolish", 2
"pel'aQ", "shell (of an egg)", 1
"pel'aQ", "coffin", 1
"pem", "daytime", 1
"pemjep", "midday", 1
"peng", "torpedo", 1
"pep", "raise", 2
"pep'en", "current", 1
"peq", "slaughter", 2
"peQ", "magnetism", 1
"peQchem", "magnetic field", 1
"peQnagh", "magnet", 1
"per", "label", 1
"per", "label, ascertain, specify", 2
"perletlh", "stump", 1
"peS", "supply, furnish, provide, dispense", 2
"pet", "be welded (together)", 2
"petaQ", "epithet", 7
"petben", "thump, thud", 1
"petqaD", "bone bonder", 1
"pey", "acid", 1
"pe'", "cut", 2
"pe'bIl", "lightning", 1
"pe'vIl", "forcefully, by force", 4
"pe'vIlHa'", "gently", 4
"pe''egh", "keep score", 2
"pIch", "blame", 2
"pIch", "fault, blame", 1
"pIchSIv", "vinegar", 1
"pID", "coat (food) with herbed mixture", 2
"pID", "ink up, put paint on a brush", 2
"pIgh", "ruins", 1
"pIH", "expect", 2
"pIH", "be suspicious", 2
"pIj", "often, frequently", 4
"pIjHa'", "seldom, infrequently", 4
"pIl", "be stimulated, be inspired, be motivated", 2
"pIlHa'", "be unmotivated", 2
"pIlmoH", "stimulate, inspire, motivate", 2
"pIlghIm", "mast, flagpole", 1
"pIm", "be different", 2
"pIn", "boss", 1
"pIn", "expert, authority", 1
"pInHom", "apron (clothing)", 1
"pIn'a'", "master", 1
"pIp", "spine", 1
"pIpyuS", "pipius", 1
"pIq", "time period from now (future)", 1
"pIqaD", "Klingon writing system", 1
"pIqarD", "Jean-Luc Picard", 1
"pIqcho'", "athlete", 1
"pIQ", "be direct", 2
"pIQHa'", "be indirect, be roundabout, be devious", 2
"pIr", "be fertile", 2
"pIraqSIS", "Praxis", 1
"pIrmuS", "bottom (exterior)", 1
"pItlh", "done (uttered at the completion of a task)", 7
"pIv", "be healthy", 2
"pIvchem", "warp field", 1
"pIvghor", "warp drive", 1
"pIvlob", "warp factor", 1
"pIvyoch", "pffiots", 1
"pIw", "odor", 1
"pIwSIp", "ammonia (gas)", 1
"pI'", "be fat", 2
"po", "morning", 1
"pob", "hair (on body)", 1
"poch", "plant", 2
"poD", "be clipped", 2
"poDmoH", "clip", 2
"pogh", "glove", 1
"poH", "time", 2
"poH", "period of time, session, shift", 1
"poHSer", "compost", 1
"poj", "analysis", 1
"poj", "analyze", 2
"pol", "keep, save", 2
"polHa'", "discard", 2
"pom", "dysentery", 1
"pomtut", "battering ram", 1
"pon", "persuade, convince", 2
"pong", "name", 1
"pong", "name, call", 2
"pop", "reward, honor, token of esteem", 1
"popSop", "sodium", 1
"poq", "indigestion", 1
"poQ", "demand, require", 2
"por", "leaf (of a plant)", 1
"porSor", "black pepper (plant)", 1
"porgh", "body", 1
"porghQeD", "physiology, scientific study of bodily functions", 1
"porghtej", "scientist who studies bodily functions", 1
"poS", "be open, be opened", 2
"poS", "left (side)", 1
"poSmoH", "open", 2
"potlh", "consequential thing, something important", 1
"potlh", "be important", 2
"pov", "afternoon", 1
"pov", "be excellent", 2
"povjaj", "Tuesday", 1
"povjaj", "May it be excellent!", 7
"poymar", "mystery", 1
"poyyat", "inlay", 1
"poy'", "confiscate", 2
"po'", "be expert, be skilled", 2
"po'wI'", "expert", 1
"po'lIgh", "sauce (food, general term)", 1
"po'oH", "corner of the street, corner of a piece of paper", 1
"pub", "boil", 2
"puboS", "scapula, shoulder blade", 1
"puchpa'", "washroom, bathroom", 1
"pugh", "dregs", 1
"puH", "land", 1
"puHley'", "cape, point", 1
"puj", "be weak", 2
"puj", "weakness", 1
"pujmoH", "weaken", 2
"pujwI'", "weakling", 1
"pul", "be ground up", 2
"pun", "be low (in pitch)", 2
"pum", "accusation", 1
"pum", "accuse", 2
"pum", "fall", 2
"pumnuj", "handcuffs, manacles", 1
"pung", "mercy", 1
"pup", "be perfect, be exact", 2
"pup", "be high resolution", 2
"pup", "kick", 2
"pupHa'", "be approximate", 2
"pupqa'", "bribe", 2
"puq", "child, offspring", 1
"puqbe'", "daughter", 1
"puqloD", "son", 1
"puqnI'", "grandchild", 1
"puqnI'be'", "granddaughter", 1
"puqnI'loD", "grandson", 1
"puQ", "be fed up", 2
"pur", "inhale", 2
"puS", "be few, be several, be a handful", 2
"puS", "sight (with a gunsight)", 2
"putlh", "be decorated, be adorned", 2
"puv", "fly", 2
"puy", "wreck", 2
"puyjaq", "nova", 1
"puy'", "vandalize", 2
"puy'wI'", "vandal", 1
"pu'", "phaser", 1
"pu'", "spike, boot spike", 1
"pu'", "horn", 1
"pu'beH", "phaser rifle", 1
"pu'beq", "phaser crew", 1
"pu'DaH", "phaser banks", 1
"pu'HIch", "phaser pistol", 1
"pu'jIn", "map, plan (as in a building plan), blueprint", 1
"pu'veng", "twig", 1
"pu'vengmey", "cat's whiskers, insect antennae", 1
"qay", "the consonant q", 1
"qab", "be bad", 2
"qab", "face", 1
"qach", "building, structure", 1
"qaD", "challenge, test of one's abilities", 1
"qaD", "challenge, resist, oppose, confront, face", 2
"qaDrav", "challenge floor", 1
"qaDvan", "probation", 1
"qagh", "interrupt", 2
"qaghwI'", "glottal stop", 1
"qagh", "serpent worm (as food)", 1
"qaH", "sir", 1
"qaj", "soar", 2
"qajunpaQ", "courage, audacity, 'kajunpakt'", 1
"qal", "be corrupt", 2
"qalmoH", "corrupt", 2
"qalmuS", "color (colorfulness)", 1
"qal'aq", "frame, framework, supporting structure, skeleton", 1
"qam", "foot", 1
"qama'", "prisoner", 1
"qamchIy", "Qam-Chee", 1
"qamor", "Kahmor", 1
"qan", "be old (not young)", 2
"qan", "use the pinkie, little finger", 2
"qanwI'", "pinkie, little finger", 1
"qanjIt", "Kanjit", 1
"qanQIy", "Cancri", 1
"qanraD", "a bird known for its song", 1
"qanra'", "Kahnrah", 1
"qang", "pour (from one container into another)", 2
"qang", "always agree with, always cooperate with", 2
"qangtlhIn", "beliefs, principles, standards, ethics, ideology", 1
"qap", "insist", 2
"qappam", "foundation (structure)", 1
"qaq", "be preferable", 2
"qar", "be accurate", 2
"qarDaS", "Cardassia", 1
"qarDaSngan", "Cardassian (person)", 1
"qarDaSQa'", "Cardassian Union", 1
"qargh", "be bulky, be thick", 2
"qarghan", "Kargan", 1
"qarpal", "trapezoid", 1
"qaryoq", "bird capable of mimicking speech", 1
"qaryoq'a'", "bird capable of mimicking speech, larger than qaryoq", 1
"qaS", "occur, happen", 2
"qat", "wrap, encase", 2
"qat", "accompany (singing) with instrumental music", 2
"qatra'", "katra (Vulcan soul)", 1
"qatru'", "nerd", 1
"qatvoH", "shellfish (clam, oyster, mussel, scallop, brachiopod, etc.)", 1
"qatlh", "why?", 8
"qatlhDa'", "water pipe, duct", 1
"qav'ap", "fee, rent", 1
"qaw", "remember", 2
"qaw", "memory (ability)", 1
"qawHaq", "memory banks, data banks", 1
"qawHa'", "misremember, remember incorrectly", 2
"qawmoH", "remind", 2
"qawchan", "attitude, mindset", 1
"qawno'", "remembrance, memorial", 1
"qaw'", "tip over, flip over", 2
"qaw'moH", "tip over, knock over, knock down", 2
"qay", "use the second (middle) finger", 2
"qaywI'", "middle finger, second finger", 1
"qayrI'Hom", "clavicle", 1
"qaytap", "bill, act (law)", 1
"qaytu'", "parent (gender-neutral term)", 1
"qay'", "be a problem, be a hassle", 2
"qa'", "replace", 2
"qa'", "spirit", 1
"qa'meH", "replacement (permanent)", 1
"qa'mInar", "Kaminar", 1
"qa'put", "monkey-like creature", 1
"qa'raj", "type of animal, ka'raj", 1
"qa'rI'", "end (of corridor, tunnel, conduit, Jeffries tube, sewer, road, bridge, long field, etc.)", 1
"qa'rI'vel", "medium (person)", 1
"qa'rol", "a really big bird", 1
"qa'vam", "Genesis, 'Big Bang'", 1
"qa'vaQ", "qa'vak (traditional game), game played with hoop and stick", 1
"qa'vIn", "coffee", 1
"qeb", "squeeze (windbag instrument)", 2
"qech", "idea", 1
"qech'on", "lithium", 1
"qeD", "vacate", 2
"qegh", "vat, barrel (for storage of liquor)", 1
"qeH", "resent", 2
"qeHHa'", "forgive, unresent", 2
"qej", "be grouchy, be mean", 2
"qel", "consider, take into account", 2
"qel", "nod", 2
"qelHay'ya", "Kal'Hyah (ritual undertaken by groom before marriage)", 1
"qelI'qam", "kellicam", 1
"qelpIngan", "Kelpien", 1
"qelpIya'ngan", "Kelpien", 1
"qem", "bring", 2
"qempa'", "ancestor, forebearer (cultural or societal)", 1
"qempa'QeH", "Qempa'keh, the Warriors of the Dead", 1
"qemyu'po'", "cerebral palsy", 1
"qen", "recently, a short time ago", 4
"qen", "wipe", 2
"qeng", "carry, convey", 2
"qeng", "Kang", 1
"qengHoD", "treasure, booty, plunder, swag, loot", 1
"qep", "meeting", 1
"qeq", "drill (military)", 1
"qeq", "practice, train, prepare, rehearse", 2
"qeQ", "fecal matter", 1
"qeQvav", "thingamajig", 1
"qer", "shrink (get smaller)", 2
"qerHa'", "un-shrink (grow back to original size)", 2
"qerjIq", "fireplace", 1
"qeS", "advice", 1
"qeS", "advise", 2
"qeS'a'", "The Klingon Art of War", 1
"qeSHoS", "fox", 1
"qeSnoDmaj", "jellyfish", 1
"qet", "run, jog", 2
"qettlhup", "type of sauce", 1
"qet'uy", "pine cone", 1
"qetlh", "be dull, be uninteresting", 2
"qev", "crowd", 2
"qev", "crowd", 1
"qevaS", "kevas (a traded commodity)", 1
"qevpob", "jowl, cheek", 1
"qew", "use the ring (third) finger", 2
"qewwI'", "ring finger, third finger", 1
"qey", "be in vain, be futile", 2
"qey'Hav", "vagina", 1
"qeylar", "K'Ehleyr", 1
"qeylIS", "Kahless the Unforgettable", 1
"qeyvaq", "Kayvak", 1
"qIb", "galaxy", 1
"qIbHeS", "galactic rim", 1
"qIch", "condemn", 2
"qID", "joke", 1
"qID", "joke, make a joke, tell a joke", 2
"qIgh", "shortcut", 1
"qIH", "meet (for the first time)", 2
"qIHne'nogh", "cholesterol", 1
"qIj", "be black", 2
"qIj'am", "slate (rock)", 1
"qIl", "cancel; abort (a computer program)", 2
"qIm", "pay attention, concentrate", 2
"qImHa'", "disregard", 2
"qImlaq", "K'mlak", 1
"qImroq", "season", 1
"qIn", "moan, groan", 2
"qInlat", "Quin'lat", 1
"qInut", "scythe, sickle, falx", 1
"qIp", "hit (with hand, fist, implement)", 2
"qIQ", "mutiny", 2
"qIrbI'", "hygiene", 1
"qIrq", "James T. Kirk", 1
"qIrqoD", "a tree with needle-like leaves", 1
"qIr'a'", "continuum", 1
"qIS", "be libidinous", 2
"qISa'ruj", "Raptor (vessel)", 1
"qIt", "be possible", 2
"qIt", "a kind of bird", 1
"qItI'nga'", "K'Tinga class (vessel)", 1
"qItoy", "prostitute", 1
"qIv", "knee", 1
"qIvon", "body part (not further identified)", 1
"qIvo'rIt", "K'Vort class (vessel)", 1
"qIypIr", "paradox", 1
"qI'", "sign (a treaty)", 2
"qI'", "register for, sign up for (an account)", 2
"qI'empeq", "K'mpec", 1
"qoch", "partner", 1
"qoch", "squeeze (into a space)", 2
"qoch'uq", "rubber (material)", 1
"qoD", "inside, interior", 1
"qogh", "belt", 1
"qogh", "ear (external, cartilaginous flap)", 1
"qoH", "fool", 1
"qoj", "cliff", 1
"qoj", "or, and/or (joining sentences)", 6
"qol", "pronounce", 2
"qol", "collection of segments that are joined together, collocation", 1
"qol", "Kol", 1
"qolotlh", "Koloth", 1
"qolqoS", "core, essence (e.g., main members of a group of people)", 1
"qol'om", "gold", 1
"qompogh", "type of food", 1
"qon", "record, compose", 2
"qonwI'", "songwriter", 1
"qonglIl", "peanut (Klingon legume)", 1
"qongmeS", "sibling", 1
"qop", "arrest", 2
"qopagh", "diorite", 1
"qoq", "robot", 1
"qor", "scavenge", 2
"qor", "Kor", 1
"qorDu'", "family", 1
"qoreQ", "Korax", 1
"qorgh", "stop up, fill a hole", 2
"qorghwI'", "cork, pacifier", 1
"qortar", "Kortar", 1
"qorvaq", "Qorvaqk", 1
"qorvIt", "korvit, type of rodent", 1
"qoS", "birthday", 1
"qoSqa'rIy", "Kos'Karii (a group of mythological creatures)", 1
"qoSta'", "ribbon, tape", 1
"qot", "back, sponsor, support, capitalize, invest in", 2
"qotlh", "tickle", 2
"qotlh", "deserve, warrant", 2
"qovDa'", "exponent (math)", 1
"qovIj", "small canine-like creature", 1
"qoy'", "plead, beg", 2
"qo'", "world, realm", 1
"qo'Du", "triad", 1
"qo'leq", "Ko'lek", 1
"qo'qaD", "phlegm", 1
"qo'rIDan", "Coridan", 1
"qo'rIn", "chromium salts", 1
"qo'rob", "puppet (politics)", 1
"qub", "be rare", 2
"qubbID", "span, run, stretch (between)", 1
"qubbID", "hypotenuse", 1
"quch", "kidnap", 2
"quD", "type of sauce", 1
"qugh", "cruise", 2
"qughDo", "cruising speed", 1
"qughDuj", "cruiser", 1
"quH", "heritage", 1
"quH", "slice, carve", 2
"quHvaj", "dandruff", 1
"qul", "fire", 1
"qulHom", "spark", 1
"qulHuD", "volcano", 1
"qulSIp", "methane", 1
"qulcher", "cream", 1
"qum", "govern", 2
"qum", "government", 1
"qumwI'", "governor", 1
"qun", "history", 1
"qun", "scold", 2
"qunQeD", "history science", 1
"quntej", "historian", 1
"qunI'", "adverbial", 1
"qung", "hole (like a hole in a musical instrument)", 1
"qup", "elder", 1
"qup'a'", "patriarch, matriarch", 1
"quprIp", "Council of Elders", 1
"quq", "happen simultaneously", 2
"qur", "be greedy", 2
"qurbuSwI'", "architect (Morskan)", 1
"qurgh", "bean, beans", 1
"qurleH", "kur'leth (type of weapon; similar to but longer than mek'leth)", 1
"qurme'", "ingredient", 1
"qurmoQ", "larynx", 1
"qur'ep", "wig", 1
"quS", "chair", 1
"quSDI'", "batch (quantity of anything produced at one iteration of an operation)", 1
"quSlab", "couch, bench, chair for multiple people", 1
"qut", "crystal (geologic formation)", 1
"qut", "predict", 2
"qutluch", "kut'luch, type of hand weapon", 1
"qutlh", "be cheap", 2
"quv", "honor", 1
"quv", "be honored, be honorable", 2
"quvHa'", "be dishonored", 2
"quvHa'ghach", "dishonor", 1
"quvmoH", "honor", 2
"quvamaq", "Kuvah'magh (religious figure)", 1
"quvyaH", "habit", 1
"quwargh", "Quark", 1
"quy'Ip", "vomit", 1
"qu'", "be fierce", 2
"qu'", "be great, be wonderful, be excellent, be splendid", 2
"qu'vIgh", "member of an august body", 1
"qu'vu'", "tetrahedron", 1
"Qay", "the consonant Q", 1
"Qa", "grow (increase in size)", 2
"QaHa'", "un-grow (shrink back to original size)", 2
"Qab", "theragen", 1
"Qach", "wield or swing (a weapon)", 2
"QaD", "be dry, be dried out", 2
"QaD", "be safe, be protected", 2
"Qagh", "error, mistake", 1
"Qagh", "err, be mistaken, make a mistake", 2
"Qaj", "type of animal, kradge", 1
"Qajnav", "diaper", 1
"Qal", "swim", 2
"Qal", "be flirty", 2
"Qam", "stand", 2
"Qan", "protect", 2
"Qang", "chancellor", 1
"Qap", "work, function, succeed, win", 2
"Qap", "operate, be in operation", 2
"QapmIw", "career", 1
"Qapla'", "success", 1
"QaplaStep", "spool, reel, spindle", 1
"Qaq", "behave falsely honorably, behave in a falsely honorable manner", 2
"Qar", "be sentient, be self-aware, be conscious", 2
"Qargh", "fissure", 1
"QaS", "troops, troop member", 1
"QaS", "Kras", 1
"Qat", "be popular", 2
"Qatlh", "be difficult, be complex", 2
"Qav", "be final, be last", 2
"Qaw", "rub", 2
"Qaw'", "destroy", 2
"Qay", "transfer", 2
"Qay'", "blow one's top, lose one's temper", 2
"Qay'", "use the little toe", 2
"Qay'wI'", "little toe, fifth toe", 1
"Qay'mol", "puzzle", 1
"Qa'", "type of animal", 1
"Qa'Da'", "type of animal, krada", 1
"Qa'Hom", "type of animal (cowardly animal similar to Qa' but smaller, mistaken for a bird by some)", 1
"Qa'raj", "type of animal, ka'raj", 1
"Qa'taq", "K'Ratak", 1
"Qeb", "ring (for finger)", 1
"Qeb", "ponytail holder", 1
"Qechjem", "stem, stalk", 1
"Qechjem'a'", "trunk (of tree)", 1
"QeD", "science", 1
"QeDpIn", "science officer", 1
"QeH", "anger", 1
"QeH", "be angry, be mad", 2
"Qej", "cherish, value", 2
"Qel", "doctor, physician", 1
"Qel", "Krell", 1
"Qem", "sheathe, holster", 2
"QemjIq", "hole (like a hole in the ground)", 1
"Qen", "be naked, be nude", 2
"Qenno'", "pulp (of a plant)", 1
"Qenvob", "ground-up, dried-up mixture for brewing tea", 1
"Qep", "be anxious (about)", 2
"Qep'It", "gas produced within the body", 1
"Qeq", "aim (at)", 2
"Qeq", "face (orient towards)", 2
"Qer", "revert (to)", 2
"QermoH", "recycle", 2
"Qev", "stew", 2
"Qey", "be tight", 2
"QeyHa'", "be loose", 2
"QeyHa'moH", "loosen", 2
"QeymoH", "tighten", 2
"Qey'", "be cool (temperature)", 2
"Qe'", "restaurant", 1
"Qe'jIj", "catalyst", 1
"QI", "bridge (as in over a river)", 1
"QIb", "shadow", 1
"QIb", "filter, strain, sieve, sift", 2
"QIch", "speech (vocal sounds)", 1
"QID", "wound", 2
"QIghpej", "Klingon agonizer", 1
"QIH", "damage, cause damage", 2
"QIH", "wrong, treat unjustly", 2
"QIH", "damage, destruction", 1
"QIj", "explain", 2
"QIl", "be desperate", 2
"QIm", "egg", 1
"QImHal", "ovary", 1
"QIn", "inject", 2
"QIn", "message", 1
"QIn", "spearhead", 1
"QIncha'", "krencha, type of animal (reptilian)", 1
"QIngheb", "type of spear", 1
"QIp", "be stupid", 2
"QIq", "draw (as a weapon)", 2
"QIS", "stitch, sew", 2
"QIS", "wavy-bladed knife", 1
"QIStaq", "Kri'stak", 1
"QIv", "be inferior", 2
"QI'", "military", 1
"QI'lop", "holiday (name of a specific holiday)", 1
"QI'tomer", "Khitomer", 1
"QI'tu'", "Paradise (source of creation in Klingon mythology)", 1
"QI'yaH", "vulgar expression which defies translation", 7
"Qo", "tendency, propensity", 1
"Qob", "be dangerous", 2
"Qob", "danger", 1
"Qoch", "disagree", 2
"Qochbe'", "agree", 2
"QoD", "maneuver (engines)", 2
"Qogh", "type of animal", 1
"QoghIj", "brain (organ)", 1
"Qoghogh", "snort", 2
"QoH", "tap", 2
"Qoj", "make war", 2
"Qol", "beam away", 2
"Qom", "experience an earthquake or tremor", 2
"Qom", "be hazardous, be perilous, be treacherous", 2
"QonoS", "journal, log", 1
"Qong", "sleep", 2
"QongmoH", "put to sleep, cause to sleep", 2
"QongmoH", "extinguish (a fire)", 2
"QongDaq", "bed", 1
"Qop", "be worn out", 2
"Qop", "be dead (referring to food)", 2
"QopmoH", "wear out", 2
"QoQ", "music", 1
"Qor", "fight, battle (very minor fight)", 2
"Qorgh", "take care of, care for", 2
"Qorwagh", "window", 1
"QoS", "be sorry", 2
"Qot", "lie, recline", 2
"Qotmagh", "Krotmag", 1
"Qotlh", "disable", 2
"Qovpatlh", "epithet", 7
"Qoy", "hear, listen to", 2
"QoymoH", "let someone hear (something)", 2
"Qoyje'", "certificate", 1
"Qoy'", "spill", 2
"Qo'", "no, I won't, I refuse, I disagree", 7
"Qo'noS", "Kronos", 1
"Qu", "cast (cast metal)", 2
"Qub", "think", 2
"Quch", "be happy", 2
"Quch", "forehead", 1
"QuchHa'", "be unhappy", 2
"QuD", "insurrection", 1
"QuH", "attract (for people)", 2
"QuHHa'", "repel (for people)", 2
"Qugh", "disaster", 1
"Qugh", "Kruge", 1
"Quj", "game", 1
"Quj", "play a game", 2
"Qul", "research", 2
"Qulpa'", "research lab", 1
"Qum", "communicate", 2
"Qum", "communications, communications-related technology", 1
"QumpIn", "communications officer", 1
"QumwI'", "communicator, communications device", 1
"Qumran", "scroll (important, sacred, ancient, ceremonial)", 1
"Qun", "god, supernatural being", 1
"Qung", "be rounded, blunt", 2
"Qup", "be young", 2
"QuQ", "engine", 1
"Qur", "structure, organization (the way things fit together; the arrangement of the parts of something bigger)", 1
"Qur", "anatomy (referring to animals)", 1
"QuS", "conspiracy", 1
"QuS", "conspire", 2
"Qut", "be vulgar", 2
"Qutlh", "support (physically)", 2
"Quv", "coordinates", 1
"Qu'", "duty, quest, mission, task, chore", 1
"Qu'Hom", "errand", 1
"Qu'vatlh", "Klingon curse, said in moments of extreme anger", 7
"ray", "the consonant r", 1
"rab", "be gigantic, be huge, be humongous", 2
"rach", "invigorate, fortify, strengthen", 2
"rachwI'", "nurse", 1
"raD", "force, compel", 2
"ragh", "decay, rust, corrode", 2
"raghghan", "doll, action figure, miniature humanoid", 1
"raHta'", "type of food, racht", 1
"rajma'", "kidney", 1
"ral", "be violent", 2
"ram", "be trivial, be trifling, be unimportant, be insignificant", 2
"ram", "night", 1
"ramjep", "midnight", 1
"ramjep", "ramjep bird (sometimes served as food)", 1
"ramDung", "gum (chewing gum)", 1
"ramrIv", "neon", 1
"rang", "be responsible for", 2
"rangwI'", "event organizer", 1
"rap", "be the same", 2
"rapmar", "oar", 1
"raq", "be repetitive, be redundant", 2
"raqchap", "privateer", 1
"raqDar", "pirate", 1
"raqvel", "railing (not including supports)", 1
"raQ", "camp (military term)", 1
"raQ", "manipulate by hand, handle", 2
"raQpo'", "passenger", 1
"rar", "connect", 2
"rarchuq", "be related", 2
"rarwI'", "connector, plug", 1
"raS", "table", 1
"raS'IS", "seed", 1
"raS'ISHal", "gynoecium", 1
"ratlh", "remain", 2
"rav", "floor", 1
"rav", "minimum", 1
"ravngI'", "furniture, item of furniture", 1
"rav'eq", "ceiling (not of top story room)", 1
"raw", "lightning", 2
"raw'", "an aquatic bird with colorful plumage", 1
"rayQeD", "genetics", 1
"raytej", "geneticist", 1
"raywal", "booth (small building)", 1
"ray'", "targets", 1
"ra'", "order, command", 2
"ra'", "conduct (an orchestra)", 2
"ra'Duch", "triangle", 1
"ra'ghom", "command group, command staff", 1
"ra'ghomquv", "High Command", 1
"ra'taj", "coffee with liquor", 1
"ra'wI'", "commander (any officer of rank Sogh or higher)", 1
"ra''ab", "market (economics)", 1
"rebmugh", "resin", 1
"rech", "exhale", 2
"reD", "exterior wall", 1
"reD", "side (geometry)", 1
"reD", "side (exterior surface)", 1
"reDlIgh", "fluorine", 1
"reDyev", "shortage", 1
"reD'eS", "bureaucracy", 1
"regh", "bleed", 2
"reghuluS", "Regulus", 1
"reghuluSngan", "Regulan", 1
"rejghun", "undergarments, underwear", 1
"rejmorgh", "worrywart", 1
"rej'aq", "Rejac", 1
"rel", "be dazed, be delusional", 2
"relleghDaq", "psychokinesis", 1
"rem", "suck (e.g., through straw)", 2
"remloS", "internal organ, entrail", 1
"rem'ay'", "diaphragm, thoracic diaphragm", 1
"ren", "design, map out, plan", 2
"renwI'", "designer, architect", 1
"renyarDaq", "psychic ability", 1
"rep", "hour", 1
"repnuj", "gum (oral anatomy)", 1
"rep'eSlaqram", "mascot", 1
"req", "wax", 1
"reqnub", "sclera (white of eyes)", 1
"reqwer", "shrimp-like creature, a type of animal", 1
"reS", "conjure, cast (a spell)", 2
"reS", "grow (e.g., flowers, plant, vegetables)", 2
"reStav", "shin, forearm (outer side)", 1
"ret", "time period ago (past)", 1
"ret", "be most recent", 2
"ret'aq", "handle, hilt (of knife, bat'leth)", 1
"retlaw", "dent, indentation", 1
"retlh", "area beside, area next to", 1
"rev", "quote", 2
"rewbe'", "citizen", 1
"rewve'", "air (everyday word)", 1
"rey", "squeeze and stretch out (windbag instrument)", 2
"rey'", "a special performance or presentation", 1
"re'an", "collateral, pledge", 1
"re'chIv", "organ, internal organ", 1
"re'Hom'at", "scarf (for neck)", 1
"re'lIng", "instinct, talent, facility, aptitude", 1
"re'nop", "shard", 1
"re'tISyav", "spermatozoon", 1
"re'yub", "habitat (living structures)", 1
"rIb", "be spread, be spread out", 2
"rIch", "talk about, discuss", 2
"rIchwIn", "directive, injunction", 1
"rID", "digest", 2
"rID'oH", "barley-like plant", 1
"rIgh", "be lame", 2
"rIH", "energize", 2
"rIHwI'", "energizer", 1
"rIj", "be moored, be anchored", 2
"rIjHa'", "be adrift", 2
"rIjwI'", "tether, leash", 1
"rIl", "use the thumb (child)", 2
"rIl", "play (a wind instrument)", 2
"rIlwI'", "thumb (child)", 1
"rImbey", "hormone", 1
"rIn", "be accomplished, be finished", 2
"rIntaH", "fait accompli", 2
"rIng", "be startled", 2
"rIp", "council, assembly", 1
"rIq", "pioneer, break through, innovate", 2
"rIqSav", "sarcasm", 1
"rIQ", "be injured", 2
"rIQmoH", "injure", 2
"rIS", "make a cracking, snapping, or clicking sound; emit a signal (could be sound, radiation, smell, etc.)", 2
"rIS", "click", 1
"rISlIw", "tar", 1
"rIt", "summon", 2
"rItlh", "pigment, paint, dye", 1
"rIv", "split", 2
"rIvSo'", "embassy", 1
"rIymuS", "Remus", 1
"rI'", "hail (communication)", 2
"rI'wI'", "loudspeaker", 1
"rI'gheS", "deflector", 1
"rI'Se'", "hailing frequency", 1
"ro", "trunk (of body), torso", 1
"rober", "axis", 1
"robwIl", "nightmare", 1
"rob'agh", "hologram", 1
"roD", "customarily, habitually, regularly", 4
"roDSer", "dimension (within a coordinate system)", 1
"roDSon", "uvula", 1
"rogh", "ferment", 2
"roghmoH", "cause to ferment", 2
"roghvaH", "population", 1
"roj", "make peace", 2
"roj", "peace", 1
"rojHom", "truce", 1
"rojmab", "peace treaty", 1
"rojpup", "entropy", 1
"rol", "beard", 1
"rom", "accord", 1
"romta'", "octave", 1
"romton", "bracket (architecture), corbel", 1
"romuluS", "Romulus", 1
"romuluSngan", "Romulan", 1
"rom'on", "zinc", 1
"ron", "roll, be rolling", 2
"ron", "roll (aircraft wings tilt, one up, one down)", 2
"rong", "roast, grill, broil", 2
"rop", "be sick, be ill", 2
"rop", "disease", 1
"rop'a'", "plague, major disease", 1
"roptoj", "scar (from disease, infection, etc.)", 1
"ropyaH", "infirmary", 1
"roq", "be fragile, be delicate, be flimsy", 2
"roqlIpe'", "civilian", 1
"roQ", "put down", 2
"ror", "be fat (not lean)", 2
"rorgh", "be fantasy", 2
"roS", "lick", 2
"roS", "use the third toe", 2
"roSbe'", "be libidinous", 2
"roSHa'moH", "paralyze", 2
"roSwI'", "third toe", 1
"roSghaH", "DNA", 1
"roSmaH", "chromosome", 1
"roSqa'", "archaeological artifact", 1
"roSqa'QeD", "archaeology", 1
"roSqa'tej", "archaeologist", 1
"rotlh", "be tough", 2
"rovDurgh", "teaching, precept", 1
"ro'", "fist", 1
"ro'ar", "cosmetics, makeup", 1
"ro'leSlIb", "barnacle (Klingon crustacean)", 1
"ro'qa'", "tonsil", 1
"ro'qegh'Iwchab", "rokeg blood pie", 1
"rubyo'", "politician", 1
"ruch", "proceed, go ahead, do it", 2
"ruDelya'", "Rudellia", 1
"rugh", "anti-matter", 1
"ruH", "blush", 2
"ruj", "be physical (subject to laws of physics)", 2
"rulvaH", "breach, gap, rift", 1
"run", "be short (in stature)", 2
"runpI'", "teapot", 1
"rup", "fine, tax", 2
"ruq", "belch, fart", 2
"ruqwI'", "grenade", 1
"ruq'e'vet", "Ruk'evet city", 1
"ruQ", "control manually, by hand", 2
"rur", "resemble", 2
"ruryuD", "rhinoceros-like creature, a type of animal", 1
"ruS", "bond", 1
"ruS", "be positively charged, have a positive charge", 2
"ruStay", "bonding ritual", 1
"ruSvep", "invitation", 1
"rut", "sometimes, occasionally", 4
"rutneD", "hoe", 1
"rutlh", "wheel", 1
"rutlhHom", "mouse wheel (computer device)", 1
"rutlh", "be round", 2
"ruv", "justice", 1
"ru'", "be temporary", 2
"ru'", "be ready to collapse or die (referring to food)", 2
"ru'Ha'", "be permanent", 2
"Say", "the consonant S", 1
"Sa", "rhyme with", 2
"Sab", "decline, deterioriate", 2
"Sach", "expand", 2
"Sach", "be amplified, be fleshed out, be elaborated, be increased in scope, etc.", 2
"SaDbIp", "hundred million", 5
"SaDSaghan", "trillion", 5
"Sagh", "be serious", 2
"Saghan", "billion", 5
"SaH", "be present (not absent)", 2
"SaH", "care (about), be concerned (about)", 2
"SaHHa'", "be unconcerned (about)", 2
"Saj", "pet", 1
"Sal", "ascend", 2
"Sam", "locate, seek and find", 2
"San", "fate, destiny", 1
"SanDIy", "scar (from combat)", 1
"SanIDbIp", "hundred million", 5
"SanIDSaghan", "trillion", 5
"SanmIr", "spore", 1
"Santay", "zantai (rank)", 1
"Santlhar", "silicon", 1
"San'emDer", "plant", 1
"San'on", "bit", 1
"Sang", "obliterate", 2
"Sap", "volunteer", 2
"Saq", "land (alight on the ground, like a bird)", 2
"SaqDaq", "landing site", 1
"Saqghom", "landing party", 1
"Saqjan", "landing gear", 1
"SaqSub", "Saq'sub (home region of Kahless)", 1
"SaQ", "cry", 2
"Sar", "be varied, be various", 2
"Sar", "variety", 1
"Sargh", "sark, type of animal (horse-like Klingon animal)", 1
"SaS", "be horizontal", 2
"SaS", "be shallow, be superficial, be uncritical, be unfortunate, be not good", 2
"Sat", "be stuck (in a situation)", 2
"Satlh", "agriculture", 1
"Savvanwer", "nonave", 1
"Saw", "marry (husband does this)", 2
"Sawlay", "gesture", 1
"Sawqe'", "nugget, chunk, clump", 1
"Saw'", "have a depth of", 2
"SayDeq", "surplus", 1
"Say'", "be clean", 2
"Say'qu'", "be sterile (very clean)", 2
"Say'qu'moH", "sterilize", 2
"Say'qIS", "dust, powder", 1
"Sa'", "general (rank)", 1
"Sa'Hut", "buttocks, rear end", 1
"Sa'Hut", "back (exterior surface)", 1
"Sech", "torch", 1
"SeD", "drive (a land vehicle)", 2
"SeDveq", "barbed spearhead", 1
"Segh", "race (type, sort, class)", 1
"SeH", "control", 2
"SeHjan", "control-device, controlling-device", 1
"SeHlaw", "control panel", 1
"SeH'e'", "palm tree (Klingon plant)", 1
"Selrach", "ladder", 1
"Sen", "use the thumb (adult)", 2
"SenwI'", "thumb (adult)", 1
"Sen", "scoff", 2
"SenDeq", "twin", 1
"Senjorgh", "grenade", 1
"Senjo'", "Shenzhou", 1
"Senjaw", "Shenzhou", 1
"Seng", "cause trouble", 2
"Seng", "trouble", 1
"Sep", "breed", 2
"Sep", "exponentiate", 2
"SepHa'", "root, take a root (mathematics)", 2
"Sep", "region", 1
"Separ", "type of gemstone", 1
"Seq", "fault (seismic)", 1
"SeQ", "be formal, be ritualistic, be ceremonial", 2
"Ser", "progress", 1
"Serrum", "earwax", 1
"SermanyuQ", "Sherman's Planet", 1
"SeS", "steam", 1
"SeSor", "subject", 1
"SetqIn", "alternatively, instead, rather", 4
"Setlhlo'", "arsenic", 1
"Sev", "bandage", 1
"Sev", "contain (an enemy)", 2
"Sey", "be excited", 2
"SeymoH", "excite", 2
"Se'", "frequency (radio)", 1
"Se'tu'", "saucepan", 1
"Se'vIr", "publication", 1
"SIb", "be philosophical, be contemplative", 2
"SIbDoH", "satellite", 1
"SIbI'", "immediately", 4
"SIbI'Ha'", "later, eventually", 4
"SIch", "reach", 2
"SID", "patient", 1
"SIgh", "influence", 2
"SIH", "bend, be bent", 2
"SIHHa'moH", "solve", 2
"SIj", "slit", 2
"SIj", "be insightful, be clever", 2
"SIjwI'", "type of knife (used for food preparation)", 1
"SIl", "divert", 2
"SIla'", "large mirror", 1
"SIller'It", "scaffolding, exoskeleton", 1
"SIlreq", "Silrek", 1
"SIm", "calculate", 2
"SImmIQ", "leaf salad", 1
"SImroD", "power (physics)", 1
"SImyon", "degree (unit of measure for temperature)", 1
"SInan", "compass", 1
"SIntlher", "ancient (extinct) animal, dinosaur, type of animal", 1
"SIp", "gas", 1
"SIp", "infiltrate", 2
"SIpoq", "Spock", 1
"SIprat", "bristle, stiff hair or filament", 1
"SIq", "use the index finger", 2
"SIqwI'", "index finger, first finger", 1
"SIqnaSwaq", "elf, gnome", 1
"SIqral", "the River Skral", 1
"SIq'ang", "pole (of a planet)", 1
"SIQ", "endure, bear", 2
"SIQwI'", "celebrant, recipient", 1
"SIr", "be unique, be unprecedented", 2
"SIrgh", "string, thread, filament", 1
"SIrHugh", "buffoon, laughingstock", 1
"SIrHagh", "buffoon, laughingstock", 1
"SIrIl", "hook", 1
"SIrlIy", "silver", 1
"SIrlop", "constant (mathematics, science)", 1
"SIrlop", "unit (of measure)", 1
"SIryoD", "body armor", 1
"SIr'am", "cork, phellem", 1
"SIr'eq", "unit of radioactive decay", 1
"SIr'o'", "network, web, mesh, lattice, nexus", 1
"SIS", "rain", 2
"SIv", "wonder", 2
"SIylaw'", "hypha (fungal structure)", 1
"SIyech", "cane, reed", 1
"SochDIch", "seventh", 5
"SochmaH", "seventy", 5
"Soch", "seventh tone of nonatonic musical scale", 1
"SoD", "flood", 1
"SoD", "flood", 2
"Sogh", "lieutenant", 1
"Soj", "food, drink", 1
"Soj", "matter, concern, affair", 1
"Sol", "quarrel", 2
"SolbIS", "whale, dolphin, porpoise", 1
"SolDeS", "sail", 1
"Solrogh", "railing, guardrail, banister (entire structure)", 1
"Som", "hull", 1
"SommI'", "tool, implement, instrument", 1
"Somraw", "muscle", 1
"Son", "relieve (stress, pain)", 2
"SonchIy", "death ritual (for a leader)", 1
"Sonme'", "set, group, party", 1
"SopwI'pa'", "mess hall", 1
"SoQ", "be closed, be shut", 2
"SoQ", "speech, lecture, address", 1
"SoQmoH", "close, shut", 2
"Sor", "tree", 1
"Sor", "speak non-metaphorically", 2
"SorHa'", "speak metaphorically", 2
"Sorgh", "sabotage", 2
"Sorghmang", "sabotage", 1
"Sornagh", "coma", 1
"Sorpuq", "copper", 1
"Sorya'", "Sauria", 1
"SoS", "mother", 1
"SoSoy", "mommy", 1
"SoSbor'a'", "main core", 1
"SoSnI'", "grandmother", 1
"Sot", "be distressed, be in distress", 2
"Sotlaw'", "distress call", 1
"Sotlhqel", "yolk", 1
"Sov", "know", 2
"Sov", "knowledge", 1
"Soy'", "be clumsy", 2
"Soy'", "be messy", 2
"So'", "hide, cloak", 2
"So'", "encrypt", 2
"So'chem", "cloaking field", 1
"So'Ha'", "unhide, decloak", 2
"So'Ha'", "decrypt", 2
"So'wI'", "cloaking device", 1
"So'chIm", "'soh-chim', surrogate parent, godparent", 1
"Sub", "be solid", 2
"Sub", "be brave, be heroic, be bold, be valiant, be intrepid", 2
"Sub", "hero", 1
"SubmaH", "fraction, ratio", 1
"Such", "visit", 2
"Suchtuv", "dream, hallucination", 1
"SuD", "be green, be blue, be yellow", 2
"SuD", "gamble, take a chance, take a risk", 2
"Sugh", "install (in office)", 2
"SuH", "ready, standing by", 7
"Suj", "disturb", 2
"Sum", "be near, be nearby", 2
"Sumlugh", "definition (as in a monolingual dictionary)", 1
"Sun", "discipline", 1
"Sunpel", "gymnastics, acrobatics", 1
"Suntay'", "pollen", 1
"Sung", "native", 1
"Sup", "jump", 2
"Sup", "resource", 1
"SupDIng", "cotton-like plant", 1
"Supghew", "type of stringed instrument", 1
"Suq", "acquire, obtain, get", 2
"Suqqa'", "prepare quD in a specific way", 2
"SuqSIv", "core (e.g., of apple, planet, or star)", 1
"SuqwIl", "hiss", 1
"SuQ", "be toxic", 2
"Sur", "rinse, irrigate", 2
"Surchem", "force field", 1
"Surgh", "skin", 2
"Surma'", "force (physics concept)", 1
"Surmen", "pressure", 1
"SurQeD", "mechanics", 1
"SuS", "wind, breeze", 1
"SuS", "blow (into wind instrument) to produce sound", 2
"SuSDeq", "windbag, bellows", 1
"Sut", "clothing", 1
"Sutay", "sutai (rank)", 1
"Suto'vo'qor", "Sto-Vo-Kor", 1
"Sutlh", "negotiate", 2
"Sutlhne'", "amateur", 1
"Suv", "fight", 2
"Suvchu'", "fight to the death", 2
"SuvwI'", "warrior", 1
"Suy", "merchant", 1
"SuyDuj", "merchant ship", 1
"SuyDar", "qubit (quantum bit)", 1
"SuynIj", "sweat, perspiration", 1
"Suy'", "type of animal, shooy", 1
"Su'", "ready, standing by", 7
"Su'lop", "type of food", 1
"Su'nIm", "raised profile, ridges, pattern, relief", 1
"Su'roq", "floor, level, story", 1
"Su'wIn", "whistle (large, with a deep sound)", 1
"tay", "the consonant t", 1
"ta", "record", 1
"tab", "wane, ebb, dwindle", 2
"tabHa'", "wax (increase)", 2
"tach", "bar, saloon, cocktail lounge", 1
"tach", "turn over", 2
"taD", "be frozen", 2
"taDmoH", "freeze", 2
"taD", "taD (name of planet)", 1
"tagh", "lung", 1
"tagh", "begin a process, initiate (proceedings)", 2
"tagha'", "finally, at last", 4
"taH", "continue, go on, endure, survive", 2
"taH", "be at a negative angle", 2
"taHqeq", "epithet (a classic insult)", 7
"taj", "knife, dagger", 1
"tajHom", "extra blade on a d'k tahg", 1
"tajtIq", "type of knife (long blade)", 1
"tajvaj", "angle", 1
"tajvaj", "corner of a room", 1
"tajvajHom", "acute angle", 1
"tajvaj'a'", "obtuse angle", 1
"tal", "cannon", 1
"talarngan", "Talarian (person)", 1
"tallIt", "cobalt", 1
"tam", "be quiet", 2
"tam", "exchange, substitute", 2
"tamghay", "light, luminescence, illumination", 1
"tamghayQeD", "optics (science)", 1
"tammoH", "silence", 2
"tamler", "element (in chemistry)", 1
"tamlerQeD", "chemistry", 1
"tamlertej", "chemist (scientist)", 1
"tang", "trip, stumble", 2
"tangqa'", "a bull-like animal, type of animal", 1
"tap", "mash, squash", 2
"tapqej", "cherry", 1
"taq", "be scarred", 2
"taqmoH", "scar", 2
"taQ", "be weird", 2
"taQbang", "exhaust", 1
"taQbang", "urine, fecal matter", 1
"tar", "poison", 1
"tarDIghaD", "tardigrade", 1
"targh", "targ", 1
"targhoroj", "crab", 1
"targho'nI'", "tungsten", 1
"tarleq", "herb (food preparation)", 1
"tarngeb", "uranium", 1
"taS", "solution (liquid)", 1
"taSman", "ditch", 1
"tat", "ion", 1
"tatlh", "return (something)", 2
"tatlh'egh", "return (oneself)", 2
"tav", "shake", 2
"tavwI'", "amateur", 1
"taw", "road, street, path, etc.", 1
"tawI'yan", "Tawi'Yan (the 'best man' at a Klingon wedding)", 1
"tawleHnu'", "an absolutely hopeless situation", 1
"taw'", "be ridgy, be embossed", 2
"tay", "be civilized", 2
"tay", "ceremony, rite, ritual", 1
"tay", "tai (rank)", 1
"taymey", "section of a book or play separate from main portion of the work", 1
"taymoH", "civilize", 2
"tayqeq", "civilization", 1
"tay'", "be together", 2
"tay'ghoqor", "Ty'Gokor", 1
"ta'", "accomplish", 2
"ta'", "deed, accomplishment", 1
"ta'", "emperor", 1
"ta'tuy", "emperorship", 1
"ta'up", "cornea", 1
"teb", "fill", 2
"teb", "compensate (monetary)", 2
"teblaw'", "jurisdiction", 1
"tebwI'", "food server in a Dok'e (fast-food restaurant)", 1
"teghbat", "type of animal, teg'bat", 1
"teH", "be true", 2
"tej", "scientist", 1
"tel", "wing", 1
"tellarngan", "Tellarite", 1
"telya'", "pancreas", 1
"tel'em", "mentor", 1
"tem", "deny (contradict, disavow, claim as false)", 2
"tem", "electron", 1
"ten", "embark", 2
"tennuS", "uncle (father's brother)", 1
"tennuSnal", "uncle (father's sister's husband)", 1
"tenwal", "page (in a book)", 1
"tengchaH", "space station", 1
"tengDar", "cluster", 1
"tep", "cargo", 1
"tepqengwI'", "cargo carrier, cargo lift", 1
"teq", "remove, take off", 2
"teQ", "assume (surmise or suppose to be true)", 2
"tera'", "Earth", 1
"tera'ngan", "Terran, Earther", 1
"teS", "ear (internal organ of hearing)", 1
"teSra'", "tile", 1
"tet", "melt (something)", 2
"tetyub", "enamel, coating", 1
"tetlh", "roll, scroll, list", 1
"tetlh", "roll (down a hill like a log)", 2
"tetlhnagh", "examination, test (education)", 1
"tev", "prize", 1
"tew", "entwine, be entwined", 2
"tewmoH", "entwine (something)", 2
"tey", "scrape", 2
"tey", "be uncomfortable, be close, not have wiggle room or leeway", 2
"teybe'", "be comfortable, be not close, have wiggle room or leeway", 2
"teywI'", "file (tool)", 1
"tey'", "confide", 2
"tey'", "cousin (parallel cousin; child of tennuS or me')", 1
"tey'", "nephew, niece (parallel nibling)", 1
"tey'be'", "female cousin, niece (parallel)", 1
"tey'loD", "male cousin, nephew (parallel)", 1
"tI", "vegetation", 1
"tIch", "insult", 2
"tIgh", "custom", 1
"tIghla'", "type of animal, t'gla", 1
"tIH", "ray, beam", 1
"tIH", "shaft (of spear)", 1
"tIHmey", "railroad tracks", 1
"tIj", "board, go aboard", 2
"tIjwI'ghom", "boarding party", 1
"tIl", "salivate", 2
"tIlqemchaw'", "thingamajig", 1
"tImjol", "scandal", 1
"tIn", "be big", 2
"tIng", "area southwestward, area towards the southwest", 1
"tIngDagh", "type of stringed instrument", 1
"tIpqan", "ash, ashes", 1
"tIq", "be long, be lengthy (of an object)", 2
"tIq", "heart (also used symbolically)", 1
"tIqleH", "tik'leth", 1
"tIqnagh", "type of animal, tknag", 1
"tIquvma", "T'Kuvma", 1
"tIQ", "be ancient", 2
"tIr", "grain", 1
"tIr", "be arranged in a stack, be superimposed", 2
"tIS", "be light (weight)", 2
"tIv", "enjoy", 2
"tIw", "react emotionally, behave emotionally", 2
"tIw'", "hover", 2
"tIy", "be curly", 2
"tI'", "fix, repair", 2
"tI'wI'", "repairman, repairwoman", 1
"tI'ang", "T'Ong", 1
"tI'rIl", "Trill (planet)", 1
"tI'rIlngan", "Trill (person)", 1
"tI'var", "pedal (in a car)", 1
"tI'vIS", "T'vis", 1
"tI'yap", "magnesium", 1
"tob", "test conclusively, prove", 2
"toch", "palm (of hand)", 1
"toch", "be actual, be concrete, be practical, be pragmatic, be applied (linguistic notion)", 2
"tochmu'", "bribe", 1
"toD", "save, rescue", 2
"toD", "rescue", 1
"toDDuj", "rescue ship", 1
"toDSaH", "epithet", 7
"toDuj", "courage, bravery", 1
"togh", "count", 2
"toH", "so, well", 7
"toj", "deceive, trick, bluff", 2
"tol", "go through, pass through, pass among", 2
"tom", "tilt, be tilted", 2
"tonSaw'", "fighting technique", 1
"tomter", "funnel", 1
"tongDuj", "freighter", 1
"toplIn", "topaline", 1
"toppa'", "type of animal, topah", 1
"toq", "be inhabited", 2
"toqwIn", "stamp, rubber stamp", 1
"toQ", "kind of bird similar to Terran bird of prey", 1
"toQDuj", "Bird of Prey (vessel)", 1
"tor", "kneel", 2
"tor", "pitch (aircraft tilts nose up or down)", 2
"torgh", "Torg", 1
"torghen", "Torghn", 1
"torSIv", "fiction", 1
"toS", "climb", 2
"totlh", "commodore", 1
"tova'Daq", "mind sharing", 1
"toyDal", "tactic", 1
"toy'", "serve (a master)", 2
"toy'wI'", "servant", 1
"toy'wI''a'", "slave", 1
"to'", "tactics", 1
"to'a'", "tangent (trigonometry)", 1
"to'baj", "type of animal, tobbaj", 1
"to'ratlh", "Torath", 1
"to'waQ", "ligament, tendon", 1
"tu", "blink", 2
"tuch", "forbid", 2
"tuch", "the future (as a whole)", 1
"tuD", "thunder", 2
"tugh", "soon", 4
"tugh", "Hurry up!", 7
"tuH", "maneuver (military term)", 1
"tuH", "be ashamed", 2
"tuHmoH", "shame", 2
"tuj", "be hot", 2
"tuj", "heat", 1
"tujQeD", "thermodynamics", 1
"tul", "hope", 2
"tum", "agency", 1
"tun", "be soft", 2
"tung", "discourage", 2
"tungHa'", "encourage", 2
"tungyen", "concrete", 1
"tup", "minute (of time)", 1
"tup", "be conceptual, be abstract, be pure (linguistic notion)", 2
"tuq", "tribe, house, ancestral unit", 1
"tuqjIjQa'", "United Kingdom", 1
"tuqnIgh", "member of a house", 1
"tuqvol", "forehead", 1
"tuQ", "wear (clothes)", 2
"tuQHa'moH", "undress", 2
"tuQmoH", "put on (clothes)", 2
"tuQDoq", "mind sifter (Klingon psychic probe)", 1
"tur", "carry out, conduct (a mission), perform (duties)", 2
"turwI'", "server (computer)", 1
"turmIq", "urine", 1
"tuS", "cough", 2
"tut", "column", 1
"tut", "prism (geometry)", 1
"tutren", "knee pit, elbow pit", 1
"tutlh", "have a tattoo, be tattooed", 2
"tutlhmoH", "tattoo", 2
"tutlh", "be official", 2
"tuv", "be patient", 2
"tuy'", "spit", 2
"tu'", "discover, find, observe, notice", 2
"tu'HomI'raH", "something useless", 1
"tu'lum", "teacup (older or upper-class word)", 1
"tu'lu'", "there is, there are", 2
"tu'mI'", "sock", 1
"tu'qom", "shape, form, appearance, configuration", 1
"tlhay", "the consonant tlh", 1
"tlhab", "be free, be independent", 2
"tlhab", "freedom, independence", 1
"tlhach", "sect, faction", 1
"tlhagh", "fat, animal fat", 1
"tlhaghnay", "Throgni", 1
"tlhaj", "process, parade, march", 2
"tlham", "gravity", 1
"tlhamchem", "gravitational field", 1
"tlham", "order, structure (societal)", 1
"tlham", "slide", 2
"tlhamI'", "geode", 1
"tlhan", "dig", 2
"tlhap", "take", 2
"tlhapragh", "monster", 1
"tlhaq", "chronometer", 1
"tlhaQ", "be funny", 2
"tlhar", "be allergic, be allergic to", 2
"tlhargh", "explore", 2
"tlharghDuj", "scout (ship)", 1
"tlharwIl", "link in a chain", 1
"tlharwIl", "episode (of a TV show)", 1
"tlhaS", "fight, battle (relatively minor fight)", 2
"tlhat", "grid", 1
"tlhatDab", "asbestos", 1
"tlhatlh", "type of food, gladst", 1
"tlhavqop", "punctuation", 1
"tlhaw", "be inflamed", 2
"tlhawjoq", "mantle (geology)", 1
"tlhaw'", "hit (percussion instrument) with fist", 2
"tlhay", "sleeve", 1
"tlhay", "embalm", 2
"tlhay'", "be tame, be domesticated", 2
"tlhay'qeq", "domestication", 1
"tlha'", "chase, follow", 2
"tlha'a", "Klaa", 1
"tlha'veq", "Klavek", 1
"tlheb", "urge, advocate, endorse, should, ought", 2
"tlhech", "investigate", 2
"tlhechwI'", "investigator", 1
"tlheD", "depart", 2
"tlhegh", "line, rope", 1
"tlheH", "spell (magic)", 1
"tlhej", "accompany", 2
"tlhemqaDID", "bumpkin, yokel", 1
"tlhen", "sound as, produce the sound of", 2
"tlheng'IQ", "thranx", 1
"tlhep", "be suspended, be dangling", 2
"tlhepwI'", "uvula", 1
"tlhepQe'", "saliva", 1
"tlher", "be lumpy", 2
"tlher'aq", "reef", 1
"tlhetlh", "progress", 2
"tlhevjaQ", "type of spear (thrown with aid of a special tool)", 1
"tlhewle'", "argon", 1
"tlhey'at", "spacetime", 1
"tlhe'", "turn", 2
"tlhIb", "be incompetent", 2
"tlhIch", "smoke", 1
"tlhIghaq", "type of animal, trigak", 1
"tlhIj", "apologize", 2
"tlhIl", "mine", 2
"tlhIl", "mineral", 1
"tlhIlHal", "mine (excavation)", 1
"tlhIlwI'", "miner", 1
"tlhIm", "carpet, rug, blanket", 1
"tlhImqaH", "type of food, zilm'kach", 1
"tlhIn", "be particular, be individual, be one's own", 2
"tlhInja", "klin zha, a popular board game", 1
"tlhIneng", "potassium", 1
"tlhIngan", "Klingon (person)", 1
"tlhIq", "stew", 1
"tlhIS", "spit out", 2
"tlhIv", "be insubordinate", 2
"tlhI'", "sign (an autograph), autograph", 2
"tlhI'", "signature, autograph", 1
"tlhI'yopatra'", "Cleopatra", 1
"tlhob", "request, ask, plead", 2
"tlhoch", "contradict", 2
"tlhoD", "be somewhat obscured, be filtered, be smudged, be fuzzy", 2
"tlhogh", "marriage", 1
"tlhogh", "get married to, marry", 2
"tlhoghmoH", "marry, conduct a marriage ceremony", 2
"tlhoj", "realize", 2
"tlhol", "be raw, be unprocessed", 2
"tlhom", "dusk", 1
"tlhombuS", "type of food", 1
"tlhon", "nostril", 1
"tlhonghaD", "type of animal, klongat", 1
"tlhong", "barter, bargain", 2
"tlhop", "front, area in front of", 1
"tlhop", "public area", 1
"tlhoqtlhal", "favor", 1
"tlhoQ", "conglomeration", 1
"tlhorgh", "be pungent (referring to food)", 2
"tlhorghHa'", "be bland (referring to food)", 2
"tlhoS", "almost, nearly, virtually, not quite; barely (when used with a negated verb)", 4
"tlhot", "land on water (like a bird)", 2
"tlhov", "wheeze", 2
"tlhoy", "overly, to an excessive degree, excessively, too much", 4
"tlhoyteH", "thrash lute", 1
"tlhoy'", "wall, interior wall, interior face of exterior wall, territorial wall", 1
"tlho'", "appreciation, gratitude", 1
"tlho'", "thank", 2
"tlho'ren", "unit of volume (approx. one quart/liter), klorn", 1
"tlhub", "climax (literary term)", 1
"tlhuch", "exhaust", 2
"tlhuD", "emit (energy, radiation, etc.)", 2
"tlhuDwI'", "microwave (device)", 1
"tlhugh", "a genre of music", 1
"tlhuH", "breath", 1
"tlhuH", "breathe", 2
"tlhuH", "be exhilarated, be stimulated, be invigorated", 2
"tlhuHtuch", "armadillo-like Klingon creature", 1
"tlhum", "be constrained, bound", 2
"tlhup", "whisper", 2
"tlhuQ", "tail", 1
"tlhur", "catch (grab in midair)", 2
"tlhuS", "inflict, impose, mete out, foist", 2
"tlhut", "be stuffed", 2
"tlhutlh", "drink", 2
"tlhu'", "be tempted", 2
"tlhu'moH", "tempt", 2
"tlhu'roD", "martyr", 1
"vay", "the consonant v", 1
"va", "general invective", 7
"vabDot", "moreover, furthermore, even", 4
"vaD", "be flexible", 2
"vaghDIch", "fifth", 5
"vaghmaH", "fifty", 5
"vagh", "fifth tone of nonatonic musical scale", 1
"vaH", "holster, sheath, knife case, quiver", 1
"vaHbo'", "lava", 1
"vaj", "so, then, thus, in that case", 4
"vaj", "warrior, warriorhood", 1
"val", "be clever, be smart, be intelligent", 2
"valQav", "iris (of the eye)", 1
"valQIS", "Valkris", 1
"valqe'", "bat-like Klingon creature, type of animal", 1
"valtIn", "proton", 1
"van", "salute", 2
"van", "end (an event, voyage, battle, play, opera, story, song, etc.)", 2
"van", "salute, tribute", 1
"vanDIroS", "Vandros IV", 1
"van'a'", "award", 1
"vang", "act, take action", 2
"vaq", "mock", 2
"vaQ", "be aggressive, be effective, be vigorous", 2
"var", "be stingy, be miserly", 2
"varHa'", "be generous", 2
"varghwI'", "Changeling, Founder", 1
"varqo'eng", "polynomial expression", 1
"vaSqe'", "stadium, amphitheater", 1
"vaS", "hall, assembly hall", 1
"vaS'a'", "Great Hall", 1
"vaS", "be wide, broad", 2
"vatwam", "spout", 1
"vatlhbIp", "ten million", 5
"vatlhSaghan", "hundred billion", 5
"vatlh'uy'", "hundred million", 5
"vatlhvI'", "percent", 1
"vatlh", "coil", 2
"vatlhmoH", "roll up (a scroll)", 2
"vav", "father", 1
"vavoy", "daddy", 1
"vavnI'", "grandfather", 1
"vaw", "be ambitious, be determined, be motivated", 2
"vay", "fight, battle (midlevel ferocity)", 2
"vayya'", "isosceles triangle", 1
"vay'", "somebody, something, anybody, anything", 1
"va'chum", "cloth, rag, sponge (for cleaning)", 1
"va'nuch", "heel (of foot)", 1
"veb", "be next (in a series, sequence)", 2
"vech", "cross, span", 2
"veD", "fur", 1
"veDDIr", "pelt (skin with fur still attached)", 1
"vegh", "go through an existing opening (an open door, a tunnel, etc.)", 2
"veH", "boundary", 1
"vel", "cover, coat, mask", 2
"velwI'", "carpet layer (person)", 1
"velqa'", "replica", 1
"velSo'", "chromium", 1
"vem", "wake up, cease sleeping", 2
"vemmoH", "wake (someone) up", 2
"vemmoH", "ignite (a fire)", 2
"vem", "print, mark, tracks, trace, image, pattern", 1
"vem'eq", "a kind of bird", 1
"vemSeD", "veteran (not military), old pro", 1
"ven", "be nerdy", 2
"venwI'", "nerd", 1
"veng", "city", 1
"vengHom", "village", 1
"vep", "proclamation, notification, announcement, advertisement, and the like", 1
"veqlargh", "'devil', demon, Fek'lhr (guardian of Gre'thor)", 1
"veqtal", "VeK'tal response", 1
"veQ", "garbage", 1
"veQDuj", "garbage scow", 1
"ver", "be spiral", 2
"ver", "be dizzy", 2
"veragh", "rivet", 1
"verengan", "Ferengi", 1
"verenganar", "Ferenginar", 1
"vergh", "dock, port (seaport, airport, spaceport)", 1
"vergh", "dock", 2
"veS", "war, warfare (concept or idea of war)", 1
"veSDuj", "warship", 1
"veStay", "vestai (rank)", 1
"vetlh", "cockroach", 1
"vev", "insert, put in, pin (attach or fasten with a pin)", 2
"vey", "package, pack, set", 1
"vey'", "be comfortable, be plentiful", 2
"vey'Ha'", "be uncomfortable, be meager", 2
"ve'", "travel with a purpose, for a specific reason; travel on a mission", 2
"ve'Ha'", "be wavy (hair)", 2
"ve'meyI'", "voltage", 1
"vIb", "move through time toward the future", 2
"vIb", "propagate (not in reference to plants)", 2
"vIbHa'", "move through time toward the past", 2
"vID", "be belligerent", 2
"vID'Ir", "baffle", 1
"vIghro'", "type of animal, v'gro (like a cat)", 1
"vIH", "move, be in motion", 2
"vIj", "thruster", 1
"vIl", "be ridgy (of the forehead)", 2
"vIl", "be cool (as in chic)", 2
"vIl", "someone or something who is just there, someone who is around when you are", 1
"vIlle'", "follower, disciple, fan, admirer, minion", 1
"vIlHom", "forehead ridge", 1
"vIlInHoD", "a kind of bird, parrot", 1
"vIn", "cousin, nephew, niece (lor or tey')", 1
"vIncha'", "furnace", 1
"vInDa'", "compatriot, community member, cohort, fellow citizen", 1
"vIng", "whine", 2
"vIq", "battle, combat (abstract)", 1
"vIqraq", "artifact, work of art", 1
"vIqSIS", "Vixis", 1
"vIQ", "suffocate", 2
"vIQmoH", "smother", 2
"vIrgh", "rip (up), slash, tear (up), gash", 2
"vIrveq", "terrorism", 1
"vIt", "tell the truth", 2
"vIt", "truth", 1
"vItHay'", "truth test, truth duel", 1
"vIttlhegh", "proverb", 1
"vItlh", "be high, be great (in quantity, size, intensity)", 2
"vItlhpach", "scalp", 1
"vIw", "be sacrosanct", 2
"vIychorgh", "juice, sap of a plant", 1
"vI'", "accumulate", 2
"vI'", "sharpshooting, marksmanship", 1
"vI'", "decimal point", 1
"vI'", "point (geometry)", 1
"vI'ba'om", "masterpiece", 1
"vI'Hop", "indirect object", 1
"vI'laS", "fog, mist", 1
"vI'laywar", "mesh", 1
"vI'Ir", "tide", 1
"voch", "breach, plow through, break through, penetrate", 2
"voD", "drill, bore", 2
"voDchuch", "spider-like creature", 1
"voDleH", "emperor", 1
"vogh", "somewhere", 1
"voHDajbo'", "ransom", 1
"vol", "pane, panel, sheet (not for bed)", 1
"volchaH", "shoulder", 1
"von", "trap, entrap", 2
"vonlu'", "fail utterly", 2
"vong", "hypnotize", 2
"voq", "trust, have faith in", 2
"voqHa'", "distrust", 2
"voq", "Voq", 1
"voQ", "choke", 2
"voQSIp", "nitrogen", 1
"vor", "cure", 2
"vorcha'", "Vor'cha (vessel)", 1
"vorgh", "be previous", 2
"votlh", "be narcissistic", 2
"vov", "grapple, wrestle, tussle", 2
"voveng", "gland", 1
"voy", "clone (something)", 2
"vo'", "propel", 2
"vo'nIng", "image", 1
"vo'nIngmey", "imagery", 1
"vo'nung", "phase (physics)", 1
"vo'yajer", "Voyager", 1
"vub", "hostage", 1
"vuD", "opinion", 1
"vuHbIn", "lymph", 1
"vuj", "expel, eject", 2
"vul", "be unconscious", 2
"vulqan", "Vulcan (planet)", 1
"vulqangan", "Vulcan (person)", 1
"vum", "work, toil", 2
"vum", "contemptible or despicable person, scumbag, bastard", 1
"vun", "order (in a restaurant, from a catalog, etc.)", 2
"vung", "cyclone, hurricane", 2
"vup", "pity", 2
"vuQ", "fascinate", 2
"vur", "be modern, be up-to-date, be state-of-the-art", 2
"vuS", "limit", 2
"vut", "cook, prepare food, make a beverage", 2
"vutpa'", "galley", 1
"vutwI'", "cook, chef", 1
"vut'un", "flat-bottomed pot for food preparation", 1
"vuv", "respect", 2
"vuy", "be helpful, be supportive", 2
"vu'", "manage", 2
"vu'wI'", "manager", 1
"way", "the consonant w", 1
"wab", "sound, noise", 1
"wabDo", "Mach number", 1
"waDwach", "scarf (for head)", 1
"wagh", "be expensive", 2
"waH", "try out, test, use experimentally", 2
"waH", "taste, try out (food)", 2
"wal", "vibrate, be in a state of vibration", 2
"wam", "hunt", 2
"wamwI'", "hunter", 1
"wam", "wam, type of serpent", 1
"wan", "be straight (not crooked)", 2
"wanHa'", "be crooked, be bent", 2
"wanI'", "phenomenon, event, occurrence, effect", 1
"wang", "wink", 2
"waq", "shoe", 1
"waqboch", "a kind of bird", 1
"waQ", "obstruct", 2
"waQ", "months from now", 1
"war", "column (in a table or spreadsheet)", 1
"warjun", "type of knife (used for food preparation)", 1
"waS", "be wrong, be awry, be amiss", 2
"watrIn", "lubricant (general term)", 1
"watlh", "be pure", 2
"watlhmoH", "smelt", 2
"wav", "divide", 2
"wavre'", "pulsar", 1
"waw'", "base (military term)", 1
"way", "be striped", 2
"way'", "parry, deflect a lunge", 2
"way'ar", "chaos", 1
"wa'", "one", 5
"wa'DIch", "first", 5
"wa'Hu'", "yesterday", 1
"wa'leS", "tomorrow", 1
"wa'logh", "once", 4
"wa'maH", "ten", 5
"wa'maHDIch", "tenth", 5
"wa'chaw", "spreadsheet, table", 1
"wa'lay", "mass (physics concept)", 1
"wa'ngoQ", "manganese", 1
"web", "be disgraced", 2
"web", "be chaotic, be disorganized", 2
"wech", "serve fermented food at its peak", 2
"wegh", "confine", 2
"weH", "raid", 2
"wejHa'", "already, before now, as of now", 4
"wejDIch", "third", 5
"wejmaH", "thirty", 5
"wejbe'", "nitrate (chemistry term)", 1
"wejwa'", "flavor, taste", 1
"wejpuH", "charming (used only ironically)", 7
"wel", "owe", 2
"welwelwel", "sound made by a targh", 7
"wem", "violate", 2
"wem", "violation", 1
"wen", "months ago", 1
"wep", "jacket, coat", 1
"wep", "shirt with sleeves", 1
"weq", "hit (percussion instrument) with palm", 2
"weQ", "candle", 1
"weQmoQnaQ", "World Wide Web", 1
"wer", "be creased, be wrinkled", 2
"wermoH", "crease, wrinkle", 2
"weS", "lose, undergo a reduction of, suffer a reduction of", 2
"weSjech", "fabric, cloth, textile", 1
"wev", "row (in a table or spreadsheet)", 1
"wev", "sketch, doodle", 2
"wevpev", "wheat-like plant", 1
"wew", "glow", 2
"wey", "company (military unit)", 1
"wey'", "be at a distance of, lie at a distance of", 2
"wIb", "be sour, be bitter, be tart", 2
"wIch", "myth", 1
"wID", "massacre", 2
"wIgh", "genius", 1
"wIH", "be ruthless", 2
"wIj", "farm", 2
"wIl", "spike (stand-alone spike, such as a stake)", 1
"wIl", "be short (in length)", 2
"wIlHay", "hinge, spine (of book)", 1
"wIlle'", "joint", 1
"wIllul", "a game somewhat similar to bowling", 1
"wIlpuq", "pudding", 1
"wItte'", "mathematical equation", 1
"wItlh", "break (something) off", 2
"wIQ", "hoist, pull up, heave up", 2
"wIQwI'", "crane (machine)", 1
"wIv", "choice", 1
"wIv", "choose, select", 2
"wIy", "schematic, graphic representation", 1
"wIy", "tactical display (mode)", 1
"wIyqap", "row or line (of people or things not expected to be in motion)", 1
"wob", "hurl a spear by means of a chetvI'", 2
"woch", "be tall", 2
"woD", "throw away", 2
"woD", "be hollow", 2
"wogh", "transgress, do more than is acceptable", 2
"woH", "pick up", 2
"woj", "radiation", 1
"woj", "sterilize", 2
"wol", "be creased, be folded", 2
"wolmoH", "crease, fold", 2
"wolmeye'", "drone, UAV", 1
"wom", "peck", 2
"won", "hesitate", 2
"wonmugh", "alley", 1
"wontoy", "ideal", 1
"woq", "confirm, substantiate, corroborate", 2
"woQ", "authority, political power", 1
"wornagh", "warnog, Klingon ale", 1
"woS", "chin", 1
"woSwa'", "armadillo-like creature (rolls into ball when in danger), type of animal", 1
"wot", "verb", 1
"wov", "be light, be bright", 2
"wovmoHwI'", "light (lamp)", 1
"wov'on", "memory (recollection)", 1
"wo'", "empire", 1
"wo'rIv", "Worf", 1
"wuD", "snore", 2
"wuH", "skim, glide, skate, skid", 2
"wun", "be unprotected, be vulnerable", 2
"wup", "burst into song", 2
"wuq", "decide, decide upon", 2
"wuqHa'", "commute (a judicial sentence)", 2
"wuqwI'", "juror (not Klingon concept)", 1
"wuQ", "have a headache", 2
"wuS", "lip", 1
"wutlh", "underground", 1
"wuv", "depend on, rely on", 2
"wuvchuq", "be entangled (quantum physics)", 2
"wu'", "be mystical, be esoteric, be occult", 2
"wu'DIy", "beaver, Klingon beaver-like animal", 1
"wu'tIbIS", "superstition", 1
"yay", "the consonant y", 1
"ya", "tactical officer", 1
"yab", "mind, brain, intellect", 1
"yach", "pet, stroke", 2
"yach", "strum (a stringed instrument)", 2
"yaD", "toe", 1
"yaD", "sword", 1
"yaD", "teen, teenager, adolescent, youth, young adult", 1
"yagh", "organism", 1
"yaH", "duty station, station", 1
"yaH", "be taken away", 2
"yaH'ach", "darkness", 1
"yajHa'", "misinterpret", 2
"yalqom", "mop", 1
"yalwoD", "momentum", 1
"yam", "be assimilated, be incorporated, be subsumed", 2
"yamqeq", "assimilation", 1
"yamtaw", "line", 1
"yan", "sword", 1
"yan", "use or manipulate a sword", 2
"yanwI'", "swordfighter", 1
"yanwo'", "nest", 1
"yang", "image from a (rubber) stamp", 1
"yap", "be enough, be sufficient", 2
"yar", "flirt (with)", 2
"yaS", "officer", 1
"yaS", "professional", 1
"yatqap", "a kind of bird", 1
"yatlh", "be pregnant", 2
"yav", "ground", 1
"yay", "victory, triumph", 1
"yay", "scribbles, doodle", 1
"yayal", "nickel (element)", 1
"yay'", "be shocked, be dumbfounded", 2
"ya'", "medium (like an artist's medium)", 1
"ya'rIS", "echo", 1
"ye", "be holy, be sacred", 2
"yeb", "wrist", 1
"yeb", "slang term of deprecation", 1
"yegh", "be spotted", 2
"yej", "assembly, council", 1
"yejHaD", "institute, institution", 1
"yejquv", "High Council", 1
"yej'an", "society (e.g., scholarly society)", 1
"yelmo'", "membrane (biology)", 1
"yelneHSIQ", "vanadium", 1
"yelvew", "texture", 1
"yem", "sin", 2
"yemDeq", "canvas", 1
"yemghaw", "tadpole", 1
"yep", "be careful", 2
"yepHa'", "be careless", 2
"yeplar", "bunch", 1
"yeq", "cooperate", 2
"yer", "domain, holdings, territory", 1
"yergh", "polyhedron", 1
"yergho", "wall of a city", 1
"yetmoS", "gravel", 1
"yev", "pause", 2
"yIb", "vent", 1
"yIH", "tribble", 1
"yIlyu'", "pelvis", 1
"yIn", "life", 1
"yIn", "live", 2
"yInroH", "life signs", 1
"yInSIp", "oxygen", 1
"yIntagh", "life-support system", 1
"yIntagh", "epithet", 7
"yIp", "be awful, terrible, horrible", 2
"yIQ", "be wet", 2
"yIr", "gather", 2
"yIrIDngan", "Yridian (person)", 1
"yIr'ach", "close friend", 1
"yIS", "speed of light", 1
"yIt", "walk", 2
"yItQet", "petroleum, crude oil", 1
"yItram", "whistle (with a clear sound)", 1
"yItlh", "be strict, be severe, be firm, be stern, be authoritarian", 2
"yItlhHa'", "be lenient, be indulgent", 2
"yIv", "chew", 2
"yIv", "annoy, bother, irk, irritate", 2
"yIvbeH", "tunic", 1
"yIvbeH", "sleeveless shirt", 1
"yI'", "speak in an honorable or respectful fashion", 2
"yI'De'", "cervid-like animal, type of animal", 1
"yI'var", "treatment, therapy", 1
"yo", "slap, hit with palm", 2
"yob", "harvest", 2
"yobuch", "thread, threading", 1
"yoD", "shield (plate of material, not force field)", 1
"yoD", "shield", 2
"yoghan", "renaissance, revival", 1
"yoghIp", "asthma", 1
"yoH", "be brave", 2
"yoHwI'", "brave one", 1
"yoj", "judgement", 1
"yol", "conflict", 1
"yomIj", "neutron", 1
"yon", "be satisfied", 2
"yonmoH", "satisfy", 2
"yong", "get in", 2
"yong'el", "psychedelic", 1
"yopwaH", "pants", 1
"yoq", "humanoid", 1
"yoq'eD", "stool (furniture)", 1
"yor", "top (exterior)", 1
"yor", "sulk, mope, pout", 2
"yorgh", "shelf, bookshelf", 1
"yorqej", "nomad", 1
"yoS", "district, area", 1
"yot", "invade", 2
"yotwI'", "intruder", 1
"yot", "invasion", 1
"yotlh", "field (of land), park (e.g., recreational)", 1
"yov", "charge (military term)", 2
"yoy", "be upside down", 2
"yoymoH", "turn upside down, flip, invert", 2
"yo'", "fleet (of ships)", 1
"yu", "first (and last) tone of nonatonic musical scale", 1
"yub", "husk, rind, peel, shell (of fruit, nut)", 1
"yuch", "chocolate", 1
"yuD", "be dishonest", 2
"yuDHa'", "be honest", 2
"yugh", "include, consist of, be composed of", 2
"yuHSIQ", "titanium", 1
"yul", "be itchy", 2
"yup", "pump", 2
"yupma'", "festival", 1
"yuq", "outwit, outsmart", 2
"yuQ", "planet", 1
"yuQHom", "planetoid", 1
"yuQjIjDIvI'", "United Federation of Planets", 1
"yuQjIjQa'", "United Federation of Planets", 1
"yuQQeD", "geography", 1
"yuQtej", "geographer", 1
"yut", "distract, create a diversion", 2
"yutlhegh", "spectrum, musical scale, range", 1
"yur", "cousin, nephew, niece (distant)", 1
"yuryum", "yurium", 1
"yuwey", "continent", 1
"yuv", "push", 2
"yuvtlhe'", "lid, cover, cap", 1
"yuvwan", "community (group based on shared interest or common characteristic)", 1
"yu'", "question, interrogate", 2
"yu'egh", "wave", 1
"yu'muD", "form (to be filled out)", 1
"'at", "the vowel a", 1
"'a", "but, nevertheless, even so, however, whereas", 6
"'ab", "have a length/height of", 2
"'ab", "be at a latitude", 2
"'abcheD", "vitamin", 1
"'ach", "but, nevertheless, even so, however, whereas", 6
"'achghej", "void", 1
"'achler", "nape, scruff, back of neck", 1
"'achme'", "anvil", 1
"'aD", "vein, artery, blood vessel", 1
"'aDHom", "capillary", 1
"'aD", "have a length of, measure", 2
"'agh", "show, demonstrate, display", 2
"'aghnIDnem", "fuse (electrical)", 1
"'aH", "paraphernalia", 1
"'aHbaD", "emotion", 1
"'aHDuH", "prototype", 1
"'aHra'", "harness", 1
"'aj", "admiral", 1
"'al", "float (in/on air)", 2
"'alwI'", "parachute", 1
"'al", "be random (number)", 2
"'alghuQ", "bastard, illegitimate child", 1
"'alnIl", "(belt) buckle", 1
"'alnum", "freckle", 1
"'alngegh", "ax with spike at end", 1
"'alqen", "seam", 1
"'altlhIq", "exclamation (grammatical category)", 1
"'al'on", "glass (material)", 1
"'ambay", "island", 1
"'ampaS", "academy", 1
"'amrI'", "balcony", 1
"'amuS", "garishness, gaudiness, ostentatiousness", 1
"'an", "be a waste", 2
"'anmoH", "sacrifice, waste", 2
"'an", "be petrified", 2
"'anDor", "Andoria", 1
"'anDorya'", "Andoria", 1
"'anDorngan", "Andorian", 1
"'anDorya'ngan", "Andorian", 1
"'anISyum", "anicium", 1
"'antonI'", "Antony", 1
"'an'or", "fossil", 1
"'an'orQeD", "paleontology", 1
"'an'ortej", "paleontologist", 1
"'ang", "show, reveal", 2
"'angweD", "museum", 1
"'angwIl", "an individual member of the Kos'Karii", 1
"'ap", "be dented", 2
"'apmoH", "dent", 2
"'ap", "dues, toll", 1
"'aplom", "pellet", 1
"'aplo'", "case, container", 1
"'apraQ", "calcium", 1
"'apuStoQ", "a hawk-like bird", 1
"'aq", "predict, prognosticate", 2
"'aqghu'al", "bow (ancient Klingon weapon)", 1
"'aqleH", "type of weapon (half ax, half bat'leth)", 1
"'aqnaw", "type of knife (general purpose)", 1
"'aqroS", "bottom surface of a table, ceiling", 1
"'aqroS", "maximum", 1
"'aqSIl", "torque", 1
"'aqtu'", "Aktuh", 1
"'aquta'", "gourd, squash, pumpkin", 1
"'aQlo'", "forehead", 1
"'aQvoH", "Ak'voh, act of watching over a fallen warrior's body", 1
"'ar", "how many? how much?", 8
"'arDeH", "vine, vine-like plant", 1
"'argh", "worsen", 2
"'arlogh", "how many times?", 8
"'aSteD", "occupation, job", 1
"'at", "inherit", 2
"'atray", "siege", 1
"'atrom", "A'trom", 1
"'atSuj", "phase, stage (in a process)", 1
"'atlhqam", "type of fungus", 1
"'av", "guard", 2
"'avwI'", "guard", 1
"'aw", "go through, pass through (matter)", 2
"'awje'", "type of beverage (root beer)", 1
"'awtIr", "musical note (sound), tone", 1
"'aw'", "sting", 2
"'ay", "float (in/on liquid)", 2
"'ayIvlaS", "moss", 1
"'ay'", "section, part, component, piece", 1
"'a'baqa'", "file, dossier, portfolio", 1
"'a'ghen", "master teacher, professor", 1
"'a'ren", "present, present time", 1
"'a'Setbur", "Azetbur", 1
"'et", "the vowel e", 1
"'eb", "opportunity, chance, opening", 1
"'ebghap", "beryllium", 1
"'ebHIv", "apparatus for distilling HIq", 1
"'ebogh", "chlorine", 1
"'ebraH", "climax (sexual)", 1
"'ech", "brigadier", 1
"'echlet", "board", 1
"'echletHom", "card", 1
"'eD", "crawl", 2
"'eDjen", "an arrogant or haughty person", 1
"'eDSeHcha", "take-off/landing thrusters", 1
"'egh", "third tone of nonatonic musical scale", 1
"'eH", "Ready!", 7
"'ej", "and (joining sentences)", 6
"'ejDo'", "starship, starship class", 1
"'ejvoH", "stripe", 1
"'ejtlhal", "tumor", 1
"'ejyaH", "infinity", 5
"'ejyo'", "Starfleet", 1
"'ejyo'waw'", "starbase", 1
"'el", "enter, go in", 2
"'elHa'", "exit", 2
"'elaS", "Elas", 1
"'elmaQ", "serotonin", 1
"'elI'jaH", "unexpected visitor", 1
"'elpI'", "serving platter", 1
"'em", "behind, area behind", 1
"'em", "vomit", 2
"'emrIgh", "ancestor (from which one is descended by bloodline)", 1
"'emvI'", "pin (straight)", 1
"'en", "be not something, non-", 2
"'enDeq", "bladder", 1
"'enno", "lens", 1
"'enteD", "drug", 1
"'entepray'", "Enterprise", 1
"'eng", "cloud", 1
"'engDay", "flap", 1
"'ep", "consume soup", 2
"'ep", "human-style kiss", 2
"'epIn", "peach", 1
"'eQ", "just now, just a few seconds or minutes ago, a moment ago", 4
"'eQQuSngew", "Atchoo! Achoo! (sound of a sneeze)", 7
"'eQway", "belly button", 1
"'eQway'", "mouse (computer device)", 1
"'eq", "be early", 2
"'er", "type of animal", 1
"'ergh", "hallucinate", 2
"'erQen", "phrase", 1
"'erwI'Daq", "telepathy", 1
"'er'In", "end (of stick, rope, etc.), other end from megh'an", 1
"'eS", "be low (in height)", 2
"'eSqa'", "religious garb, the robe worn by a judge", 1
"'eSreH", "dew", 1
"'et", "bounce, rebound, ricochet", 2
"'et", "fore", 1
"'etlh", "sword, blade", 1
"'ev", "area northwestward, area towards the northwest", 1
"'ev", "applaud", 2
"'evnagh", "subspace", 1
"'evta'", "newt, salamander, type of animal (Klingon salamander-like creature)", 1
"'evtlhev", "base (chemistry)", 1
"'ey", "be good, be delicious, be tasty, be harmonious", 2
"'eyHa'", "be undelicious", 2
"'e'", "that (previous topic)", 3
"'e'mam", "aunt (father's sister)", 1
"'e'mamnal", "aunt (father's brother's wife)", 1
"'e'nal", "someone who married into the family", 1
"'e'qIn", "rustling sound", 1
"'It", "the vowel I", 1
"'Ib", "tub", 1
"'Ich", "be slippery", 2
"'IDnar", "magic, wizardry", 1
"'Igh", "be cursed, be jinxed", 2
"'IghvaH", "type of animal, igvah", 1
"'Igh'aDmegh", "antibody", 1
"'IH", "be beautiful, be handsome", 2
"'Ij", "listen", 2
"'Il", "be sincere", 2
"'IlHa'", "be insincere", 2
"'Ilyaw'", "epitome", 1
"'Im", "render, boil (fat)", 2
"'Impey'", "pyramid (geometry)", 1
"'ImSIng", "sewer", 1
"'ImtIy", "cameloid animal without hump, type of animal", 1
"'Imyagh", "sound made by a vIghro' or a ghISnar", 7
"'In", "percussion instrument (drum, bell)", 1
"'InDogh", "syllable", 1
"'InSep", "penis", 1
"'InSong", "flower", 1
"'Internet", "the Internet", 1
"'Inyam", "ego, the self", 1
"'Ing", "move clockwise", 2
"'IngSav", "melody", 1
"'Ip", "oath, promise", 1
"'Ip", "vow, swear", 2
"'Ipnal", "spouse (gender-neutral term)", 1
"'Iptay", "epetai (rank)", 1
"'Iq", "be too much, be too many", 2
"'IqnaH", "mucus", 1
"'IqngIl", "coil, spring", 1
"'IQ", "be sad", 2
"'IQDoy'", "parody, caricature", 1
"'Ir", "guess, suppose, imagine", 2
"'Ir", "be creamy, be pasty", 2
"'Irgh", "bully, intimidate, pick on, harass", 2
"'IrmeD", "eddy (air)", 1
"'IrneH", "uncle (mother's brother)", 1
"'IrneHnal", "uncle (mother's sister's husband)", 1
"'ISjaH", "calendar", 1
"'ISQIm", "harmony", 1
"'IStegh", "instruction, order", 1
"'ISyar", "legacy", 1
"'It", "be depressed", 2
"'Itlh", "be advanced, be highly developed", 2
"'Iv", "who?", 8
"'Iv", "altitude", 1
"'IventoH", "pineapple-like fruit", 1
"'Ivqong", "surface (general), plane (geometry)", 1
"'IvtIH", "hip", 1
"'Iw", "blood", 1
"'Iwghargh", "bloodworm", 1
"'I'", "armpit", 1
"'I'SeghIm", "curmudgeon", 1
"'ot", "the vowel o", 1
"'o", "O", 7
"'ob", "be curved, be arced", 2
"'obe'", "order, group officially recognized by government", 1
"'obmaQ", "ax", 1
"'obray'wal", "scorpion-like creature", 1
"'och", "tunnel, conduit", 1
"'oD", "arbitrate, mediate", 2
"'oDwI'", "arbitrator", 1
"'oDtu'", "spot, splotch, blemish, blotch", 1
"'ogh", "invent, devise", 2
"'oj", "be thirsty", 2
"'ol", "verify, check if (something) is true, make sure that (something) is true", 2
"'olDop", "pedal (like on a bicycle)", 1
"'olQan", "gap", 1
"'om", "resist, fend off", 2
"'omwI'", "resistor (electrical)", 1
"'onroS", "drop (of liquid)", 1
"'on'aS", "health", 1
"'on'aSQeD", "medicine (field of study)", 1
"'ong", "be cunning, be sly", 2
"'op", "some, an unknown or unspecified quantity", 1
"'opDIch", "nth", 5
"'opleS", "one day, some day", 1
"'oplogh", "several times", 4
"'opuHwI'", "prostitute", 1
"'oq", "sink", 2
"'oqmoH", "submerge", 2
"'oqe'", "coral", 1
"'oQqar", "root, tuber", 1
"'or", "pilot, operate (an aircraft)", 2
"'oray", "Orion (planet)", 1
"'orayya'", "Orion (planet)", 1
"'orayngan", "Orion (person)", 1
"'orayya'ngan", "Orion (person)", 1
"'orDu'al", "hub", 1
"'orgh", "skitter", 2
"'orghen", "Organia", 1
"'orghenya'", "Organia", 1
"'orghengan", "Organian", 1
"'orghenya'ngan", "Organian", 1
"'orwI'", "pilot, one who operates (an aircraft)", 1
"'or'eq", "Or'Eq", 1
"'oS", "represent", 2
"'oSwI'", "emissary", 1
"'oSHeQ", "spleen", 1
"'ot", "withhold (information)", 2
"'otHa'", "disclose, divulge", 2
"'otHel", "dock", 1
"'otlh", "photon", 1
"'otlhQeD", "quantum theory, quantum mechanics, quantum physics", 1
"'otlhtej", "quantum physicist", 1
"'ov", "compete", 2
"'ovwI'", "competitor, player", 1
"'ovjeq'IS", "professional", 1
"'ovmay", "direct object", 1
"'oynot", "unspecified flesh (of an animal)", 1
"'oy'", "ache, hurt, be sore", 2
"'oy'", "ache, pain, sore", 1
"'oy'naQ", "painstik", 1
"'o'", "aft", 1
"'o'lav", "type of drum", 1
"'o'lav'a'", "bass drum", 1
"'o'megh", "end (of a song)", 1
"'o'nI'", "foam, froth", 1
"'o'roy'", "chalk", 1
"'o'rIS", "molecule", 1
"'o'wen", "someone (or something) of ambiguous status", 1
"'ut", "the vowel u", 1
"'ub", "be lonely", 2
"'uch", "hold, grasp", 2
"'uch", "lock on (a target)", 2
"'uch", "include, consist of, be composed of", 2
"'uch", "absorb (of music)", 2
"'uchHa'", "let go of", 2
"'uchgha'", "RNA", 1
"'uD", "laser", 1
"'ugh", "be heavy", 2
"'uH", "have a hangover, be hung over", 2
"'uj", "uj (unit of linear measure, 34.83 cm)", 1
"'uj'a'", "unit of length (313.47 cm)", 1
"'uj'IllI'", "Ujilli", 1
"'ul", "electricity", 1
"'um", "be qualified", 2
"'umHa'", "be unqualified", 2
"'uma'", "petal", 1
"'umber", "ecosystem, environment", 1
"'umber", "context", 1
"'umyotlh", "profit (money)", 1
"'un", "pot (for food preparation) (general term)", 1
"'unqal", "kettle", 1
"'unwat", "basket", 1
"'ung", "squat (down)", 2
"'up", "be unsavory, be disgusting, be repugnant, be loathsome, be icky", 2
"'uppol", "stunt, feat", 1
"'uq", "whistle", 2
"'uqul", "sea anemone (Klingon creature)", 1
"'uQ", "dinner", 1
"'uQ'a'", "banquet, feast", 1
"'ur", "treason, commit treason", 2
"'urwI'", "traitor", 1
"'urgh", "jab, poke", 2
"'urghwI'", "Poker (card game)", 1
"'urmang", "treason", 1
"'uS", "leg", 1
"'uSgheb", "a kind of bird, rooster (makes ruckus at dawn)", 1
"'uSqan", "iron (element)", 1
"'uSu'", "sauce for gladst", 1
"'ut", "be essential, be necessary", 2
"'utbe'", "be nonessential, be unnecessary", 2
"'ut'at", "chest of drawers", 1
"'utlh", "officer, officer emeritus", 1
"'uy", "press down", 2
"'u'", "universe", 1
"cha'ang", "chorus style (type of literary style)", 1
"Huy'reH", "aria style (type of literary style)", 1
"paq'jachchu", "Book of the Perfect Scream", 1
"paq'yav", "Ground Book", 1
"paq'raD", "Force Book", 1
"paq'QIH", "Impact Book", 1
"QIch'lut", "Qich'lut, narrator style (type of literary style)", 1
"bagh'et", "baguette (Terran bread)", 1
"bambu'", "bamboo", 1
"balgharya'", "Bulgaria", 1
"barat", "India", 1
"baStan", "Boston", 1
"belghIya'", "Belgium", 1
"berlIn", "Berlin", 1
"bewbeb", "Baobab (a Terran tree)", 1
"bIqIynIy", "bikini (Terran clothing)", 1
"bIraSIw", "Brazil", 1
"boSporoS", "Bosporus", 1
"burrI'to", "burrito (Terran food)", 1
"cheSqa'", "Czech Republic", 1
"chIrnagho'ra", "Montenegro", 1
"chIvay'bruqen", "Zweibrucken", 1
"chI'lIy", "chili (Terran food)", 1
"choSan", "Korea", 1
"Da'lar", "dollar", 1
"Denmargh", "Denmark", 1
"DIreS'en", "Dresden", 1
"DItroy'", "Detroit", 1
"DoyIchlan", "Germany", 1
"ghatlhchu'ghach", "Monopoly (board game)", 1
"ghenlan", "Greenland", 1
"ghI'neS", "Guinness", 1
"ghI'van", "gryphon", 1
"gho'lIv", "golf (Terran game)", 1
"ghuwan", "Rouen", 1
"Hamburgh", "Hamburg", 1
"Hanghuq", "Korea", 1
"HelSIngqIy", "Helsinki", 1
"jeghwar", "jaguar (Terran animal)", 1
"jeS", "jazz (music)", 1
"jIrev", "giraffe (Terran animal)", 1
"jorja", "Georgia (US state)", 1
"jungwoq", "China", 1
"ju'pIter", "Jupiter", 1
"lanDan", "London", 1
"layyan", "lion (Terran animal)", 1
"la'pIy", "Lapland", 1
"la'avghe", "Le Havre", 1
"letSeburgh", "Luxembourg", 1
"lIHtentay'", "Liechtenstein", 1
"lIbya'", "Libya", 1
"lIyetu'va'", "Lithuania", 1
"lIyenIn", "Lenin", 1
"lI'lIy", "lily", 1
"maDyar", "Hungary", 1
"maghrIb", "Morocco", 1
"maleSya'", "Malaysia", 1
"malta", "Malta", 1
"mangtay", "Thailand", 1
"maqIy", "Maquis (Resistance)", 1
"mara'qIS", "Marrakesh", 1
"marIS", "Mars", 1
"maSquwa'", "Moscow", 1
"maSIr", "Egypt", 1
"maw", "Mao", 1
"mIyama", "Burma/Myanmar", 1
"mu'neqo", "Monaco", 1
"nayeghra", "Niagara", 1
"nayjerya'", "Nigeria", 1
"na'choS", "nachos (Terran food)", 1
"nIve'Da'", "Nevada", 1
"noghmanDIy", "Normandy", 1
"norten'erlen", "Northern Ireland", 1
"nuyorgh", "New York", 1
"nu'SIylan", "New Zealand", 1
"panDa'", "panda bear (Terran animal)", 1
"parIy", "Paris", 1
"paSta'", "pasta, noodles, spaghetti", 1
"pa'raghway", "Paraguay", 1
"penSIlvenya'", "Pennsylvania", 1
"pe'ru'", "Peru", 1
"pIlIpIynaS", "the Philippines", 1
"pIra'Ha", "Prague", 1
"pItlhbergh", "Pittsburgh", 1
"polInISya'", "Polynesia", 1
"portughal", "Portugal", 1
"po'lISqa'", "Poland", 1
"qalIvornIya", "California", 1
"qamerun", "Cameroon", 1
"qara'te", "karate (Terran martial art)", 1
"qartaj", "Carthage", 1
"qaSaQtan", "Kazakhstan", 1
"qa'mel", "camel", 1
"qa'nabIS", "cannabis", 1
"qa'naDa'", "Canada", 1
"qebeq", "Quebec", 1
"qenSaS", "Kansas", 1
"qenya'", "Kenya", 1
"qoSo'va", "Kosovo", 1
"qo'qo", "coconut (Terran fruit)", 1
"qo'rInwal", "Cornwall", 1
"quba'", "Cuba", 1
"QISmaS", "Christmas", 1
"raghbI'", "rugby (Terran sport)", 1
"raSya'", "Russia", 1
"ra'yIn", "Rhine", 1
"romanI'ya'", "Romania", 1
"roma'", "Rome", 1
"ro'ma", "Roma, Romany", 1
"ro'Sa'", "rose (a Terran flower)", 1
"SaHa'ra'", "Sahara (Earth desert)", 1
"Sam", "shawm", 1
"SaQatvelo'", "Georgia", 1
"Sarbruqen", "Saarbrucken (Germany)", 1
"Saturn", "Saturn", 1
"Se'mon", "salmon (Terran fish)", 1
"Sen", "Seine", 1
"SIlovenISqa'", "Slovakia", 1
"SIqenDInavya'", "Scandinavia", 1
"SIqotlan", "Scotland", 1
"SIQab'el", "Scrabble", 1
"SIvIngqIS", "sphinx (Terran mythological creature)", 1
"Sol", "Sun (scientific name for Earth's sun)", 1
"Surya'", "Syria", 1
"SurIna'ma", "Suriname", 1
"Suto'qom", "Stockholm", 1
"Suverya'", "Sweden", 1
"SuwISya'", "Switzerland", 1
"SuwomIy", "Finland", 1
"Su'SIy", "sushi (loanword)", 1
"tampere", "Tampere", 1
"tanje'rIn", "tangerine (Terran fruit)", 1
"taygher", "tiger (Terran animal)", 1
"ta'qo", "taco (Terran food)", 1
"teqSaS", "Texas", 1
"te'nIS", "tennis (Terran sport)", 1
"toba'qo", "tobacco", 1
"toranto", "Toronto", 1
"turIqya'", "Turkey", 1
"tu'lIp", "tulip (Terran flower)", 1
"tu'na", "tuna (Terran fish)", 1
"veneSwe'la'", "Venezuela", 1
"vIlaDelvIya'", "Philadelphia", 1
"vIraS", "France", 1
"vIyetnam", "Vietnam", 1
"vonI'SIya'", "Phoenicia", 1
"vonI'SIya'ngan", "Phoenician (person)", 1
"wa'SIngtanDIySIy", "Washington, DC", 1
"we'lIS", "Wales", 1
"wI'qIy", "wiki", 1
"wI'qIypI'DIya", "Wikipedia", 1
"yeru'Sala'yIm", "Jerusalem", 1
"yevle'", "Gavle", 1
"yISra'el", "Israel", 1
"'al'uqSur", "Luxor", 1
"'anDo'ra'", "Andorra", 1
"'antartIq", "Antarctica", 1
"'aqaD", "Akkad", 1
"'arHentInya'", "Argentina", 1
"'aS", "Oz", 1
"'aSralya'", "Australia", 1
"'aSya'", "Asia", 1
"'aSerbayjan", "Azerbaijan", 1
"'avghanIStan", "Afghanistan", 1
"'avrI'qa'", "Africa", 1
"'ayItI", "Haiti", 1
"'a'leghen'I'", "Allegheny", 1
"'elaDya'", "Greece", 1
"'eqwaDor", "Ecuador", 1
"'eSpanya'", "Spain", 1
"'eSpeD", "spade (card suit)", 1
"'eSqenDerIyya'", "Alexandria", 1
"'eStIy", "Estonia", 1
"'ewro", "Euro", 1
"'ewrop", "Europe", 1
"'eyawaDIy", "Irrawaddy", 1
"'eyre'", "Ireland", 1
"'e'levan", "elephant", 1
"'InDIye'na'", "Indiana", 1
"'InDIyene'palIS", "Indianapolis", 1
"'Inglan", "England", 1
"'ISlan", "Iceland", 1
"'Italya'", "Italy", 1
"'I'ran", "Iran", 1
"'onteryo", "Ontario", 1
"'oSteray'", "Austria", 1
"'oStIn", "Austin", 1
"'uqrayI'na", "Ukraine", 1
"bernarDo", "Bernardo", 1
"ghertlhuD", "Gertrude", 1
"ghIlDeSten", "Guildenstern", 1
"ghorqon", "Gorkon (legendary)", 1
"Hamlet", "Hamlet", 1
"Horey'So", "Horatio", 1
"layerteS", "Laertes", 1
"marSe'luS", "Marcellus", 1
"polonyuS", "Polonius", 1
"qaySar", "Yulyush Kayshar", 1
"qornelyuS", "Cornelius", 1
"reynalDo", "Reynaldo", 1
"roSenQatlh", "Rosencrantz", 1
"SeQpIr", "Wil'yam Shex'pir", 1
"tlhaw'DIyuS", "Claudius", 1
"veranchISqo", "Francisco", 1
"voltImaD", "Voltimand", 1
"vortIbraS", "Fortinbras", 1
"'oSrIq", "Osric", 1
"'ovelya", "Ophelia", 1
"be'joy'", "a form of ritualistic torture", 1
"bIHnuch", "coward", 1
"bolmaq", "type of animal (makes bleating sounds and tends to run around in circles)", 1
"boqor", "Bokor", 1
"buran", "Buran (name of Federation ship)", 1
"choH'a'", "species reassignment protocol", 1
"Daq", "psychic ability?", 1
"De'vID", "De'vID", 1
"DIj", "court, trial?", 1
"Do'", "ship, vessel", 1
"ghep", "age?", 1
"ghIlo'meH", "glo'meH, glommer, type of animal", 1
"ghInaq", "grinnak (a gambling game)", 1
"ghIntaq", "gin'tak, trusted adviser of a Klingon House", 1
"ghonglIq", "gonklik, a kind of vegetable", 1
"ghor", "drive? (mechanical system)", 1
"ghurlaq", "Gurlak", 1
"Habnagh", "type of stone", 1
"HurqIq", "hurkik, a kind of fruit", 1
"jep", "mid-, middle?", 1
"jon", "engineering?", 1
"loDmach", "penis", 1
"lurveng", "Lurveng", 1
"maqtagh", "Maktag, name of a month or season?", 1
"may'qochvan", "temporary truce (old concept)", 1
"meyvaQ", "some kind of device?", 1
"mInHor", "type of animal, minn'hor (ox-like beast of burden, whose milk is used to make cheese)", 1
"nal", "mate?", 1
"pa'mey", "quarters, living quarters", 1
"pel", "physical exercise?", 1
"pev", "triticale?", 1
"pIv", "warp power?", 1
"pojwI'", "croupier (person in charge of tISang)", 1
"puj", "lithium? mineral?", 1
"qorghlaH", "Korglach", 1
"qulSo'", "phosphorus", 1
"qu'vatlh", "type of animal noted for stubbornness", 1
"Qa'", "union, federation, organization, association, league", 1
"QInHom", "comment", 1
"Qov", "Robyn Stewart", 1
"Quvar", "Quvar", 1
"Quv'eq", "type of animal, kuvrek", 1
"rISwI'", "transponder", 1
"rI'", "modern concept of measurement unit?", 1
"roH", "sign, indication?", 1
"roS", "be agile, be nimble, be spry?", 2
"rotarran", "Rotarran", 1
"ro'qegh", "rokeg, type of animal?", 1
"SeH", "control", 1
"SIS", "rain?", 1
"SoSbor", "motherboard, core?", 1
"tal", "map line?", 1
"taqnar", "type of animal, taknar (gizzards used as food; droppings are particularly foul-smelling)", 1
"tIq'ghob", "Heart of Virtue", 1
"tISang", "t'Sang (board game)", 1
"torghotlh", "type of animal, torgot (large animal native to rura' pente')", 1
"tuQloS", "a kind of vitamin pill", 1
"turghal", "Turgal", 1
"yIghoSDo'", "Good luck!", 7
"'aDanjI'", "adanji, a kind of incense", 1
"'eD", "be landed? be in the air? (aircraft)", 2
"'ej", "star?", 1
"'elvIS", "Elvis", 1
"'ISletlh", "brotherhood? order?", 1
"'ISqu'", "Agnieszka Solska", 1
"SIchIyparIy", "Albania", 1
"'aljayIr", "Algeria", 1
"'anggho'la", "Angola", 1
"HayaStan", "Armenia", 1
"DabaHa'maS", "Bahamas", 1
"'elbaHren", "Bahrain", 1
"banglaDeS", "Bangladesh", 1
"babey'DaS", "Barbados", 1
"'ewSIqaDIy", "Basque Country", 1
"bIyelaruS", "Belarus", 1
"beynen", "Benin", 1
"berImyu'Da", "Bermuda", 1
"boSna", "Bosnia and Herzegovina", 1
"boSnayHercheghovIna", "Bosnia and Herzegovina", 1
"buchwa'na", "Botswana", 1
"bIre'tanya", "Brittany", 1
"burqIyna'vaSo", "Burkina Faso", 1
"qampuchIya'", "Cambodia", 1
"qatalunya'", "Catalonia", 1
"be'avrI'qa'", "Central African Republic", 1
"chaD", "Chad", 1
"chI'le", "Chile", 1
"qomorIy", "Comoros", 1
"qonggho", "Congo", 1
"qoStarI'qa", "Costa Rica", 1
"qotDIvwar", "Cote d'Ivoire", 1
"Hervachqa", "Croatia", 1
"qIproS", "Cyprus", 1
"jIbutIy", "Djibouti", 1
"republIyqaDomInIqa'na", "Dominican Republic", 1
"ghIney'eqwatoryal", "Equatorial Guinea", 1
"'erItraya'", "Eritrea", 1
"'Ityop'Iya", "Ethiopia", 1
"vI'chI", "Fiji", 1
"ghabon", "Gabon", 1
"DaghambIya'", "Gambia", 1
"gha'na", "Ghana", 1
"ghene'Da", "Grenada", 1
"ghuwatema'la", "Guatemala", 1
"ghI'nI", "Guinea", 1
"ghInebISaw", "Guinea-Bissau", 1
"ghu'jarat", "Gujarat", 1
"'onDu'raS", "Honduras", 1
"'InDoneSya'", "Indonesia", 1
"'al'ay'raq", "Iraq", 1
"'IStanbul", "Istanbul", 1
"jame'qa", "Jamaica", 1
"'al'urDun", "Jordan", 1
"qIrIbaS", "Kiribati", 1
"qurDIStan", "Kurdistan", 1
"'elquwet", "Kuwait", 1
"latvIya", "Latvia", 1
"lIbnen", "Lebanon", 1
"leSu'tu", "Lesotho", 1
"laybIrya'", "Liberia", 1
"Se'vernamaqeDonya'", "North Macedonia", 1
"maDaghaSqIyar", "Madagascar", 1
"mala'wIy", "Malawi", 1
"ma'lIy", "Mali", 1
"murItanya'", "Mauritania", 1
"morIS", "Mauritius", 1
"me'HIyqo", "Mexico", 1
"molDo'va", "Moldova", 1
"moSambIyqI", "Mozambique", 1
"namIbya'", "Namibia", 1
"nIyjer", "Niger", 1
"'oSIya'nIya", "Oceania", 1
"'uman", "Oman", 1
"paqIStan", "Pakistan", 1
"vIlaStIn", "Palestine", 1
"panama'", "Panama", 1
"papwanughI'nIy", "Papua New Guinea", 1
"ruwanDa", "Rwanda", 1
"Sammowa", "Samoa", 1
"SammarI'no", "San Marino", 1
"'al'arabyatSawDI'ya", "Saudi Arabia", 1
"Seneghal", "Senegal", 1
"SIrbIya'", "Serbia", 1
"SIye'ralIyon", "Sierra Leone", 1
"SIngapor", "Singapore", 1
"SIlove'nIya", "Slovenia", 1
"Soma'lIya", "Somalia", 1
"SawtavrI'qa'", "South Africa", 1
"SIrIylangqa", "Sri Lanka", 1
"SuDan", "Sudan", 1
"'eSwat'I'nI", "Swaziland", 1
"tanSanI'ya", "Tanzania", 1
"po", "Tibet", 1
"togho", "Togo", 1
"to'nga", "Tonga", 1
"tu'nIS", "Tunisia", 1
"tuva'lu", "Tuvalu", 1
"'ughanDa", "Uganda", 1
"'al'Imarat", "United Arab Emirates", 1
"'urughway'", "Uruguay", 1
"vanuwa'tu", "Vanuatu", 1
"'alya'man", "Yemen", 1
"SambIya", "Zambia", 1
"SImbabwe", "Zimbabwe", 1
"yo'ghur", "yogurt (Terran food)", 1
"beQmoH", "flatten", 2
"bIrmoH", "chill, cool (something) down", 2
"HoSmoH", "strengthen", 2
"machmoH", "shrink (something)", 2
"rItHa'", "dismiss, unsummon", 2
"SovmoH", "inform", 2
"tInmoH", "enlarge", 2
"tujmoH", "heat (something) up", 2
"cho'tay", "Rite of Succession", 1
"muHwI'", "executioner", 1
"qoqyoq", "android", 1
"yachwI'", "brush", 1
"motlhHa'", "unusually, atypically, not as expected", 4
"pay'Ha'", "gradually", 4
"qenHa'", "a while back, a long time ago?", 4
"tagha'Ha'", "earlier than expected, initially, at first?", 4
"tlhoSHa'", "exactly, really, quite?", 4
"tlhoyHa'", "inadequately, insufficiently, too little?", 4
