#!/usr/bin/env python3
"""Writes the word lists shipped with Tarvolin (wordlists/*.hwl) from the words held below."""

import re
import sys
from pathlib import Path

# Each list: file stem, display name (also the high-score file name), longest and
# shortest word allowed, and the words. Words are gathered by topic, so a word that
# fits two topics of the same list is kept once.
LISTS = [
    ("animals", "Animals", 2, 18, """
        aardvark albatross alligator alpaca anteater antelope armadillo baboon badger
        barracuda bat bear beaver bee beetle bison boar buffalo butterfly buzzard camel
        canary caribou cat caterpillar chameleon cheetah chicken chimpanzee chinchilla
        chipmunk cobra cockatoo cod condor cougar cow coyote crab crane crayfish cricket
        crocodile crow cuckoo deer dingo dog dolphin donkey dormouse dove dragonfly duck
        eagle eel elephant elk emu falcon ferret finch flamingo fox frog gazelle gecko
        gerbil gibbon giraffe goat goldfish goose gopher gorilla grasshopper haddock
        hamster hare hawk hedgehog heron hippopotamus hornet horse hummingbird hyena
        iguana impala jackal jaguar jay jellyfish kangaroo kestrel kingfisher kiwi koala
        ladybird lark lemming lemur leopard lion lizard llama lobster lynx macaw magpie
        manatee marmot meerkat mink mole mongoose monkey moose mosquito moth mouse mule
        mussel narwhal newt nightingale ocelot octopus opossum orangutan orca ostrich
        otter owl ox oyster panda panther parrot partridge peacock pelican penguin
        pheasant pig pigeon piranha platypus polecat pony porcupine porpoise prawn puffin
        puma python quail rabbit raccoon rat raven reindeer rhinoceros robin salamander
        salmon sardine scorpion seahorse seal shark sheep shrimp skunk sloth snail snake
        sparrow spider squid squirrel starfish stingray stork swallow swan tapir termite
        tiger toad tortoise toucan trout tuna turkey turtle viper vulture walrus warthog
        wasp weasel whale wildebeest wolf wolverine wombat woodpecker yak zebra
    """),
    ("countries", "Countries", 2, 18, """
        afghanistan albania algeria andorra angola argentina armenia australia austria
        azerbaijan bahamas bahrain bangladesh barbados belarus belgium belize benin
        bhutan bolivia botswana brazil brunei bulgaria burundi cambodia cameroon canada
        chad chile china colombia comoros congo croatia cuba cyprus czechia denmark
        djibouti dominica ecuador egypt eritrea estonia eswatini ethiopia fiji finland
        france gabon gambia georgia germany ghana greece grenada guatemala guinea guyana
        haiti honduras hungary iceland india indonesia iran iraq ireland israel italy
        jamaica japan jordan kazakhstan kenya kiribati kuwait kyrgyzstan laos latvia
        lebanon lesotho liberia libya liechtenstein lithuania luxembourg madagascar
        malawi malaysia maldives mali malta mauritania mauritius mexico micronesia
        moldova monaco mongolia montenegro morocco mozambique myanmar namibia nauru nepal
        netherlands nicaragua niger nigeria norway oman pakistan palau panama paraguay
        peru philippines poland portugal qatar romania russia rwanda samoa senegal serbia
        seychelles singapore slovakia slovenia somalia spain sudan suriname sweden
        switzerland syria tajikistan tanzania thailand togo tonga tunisia turkey
        turkmenistan tuvalu uganda ukraine uruguay uzbekistan vanuatu venezuela vietnam
        yemen zambia zimbabwe
    """),
    ("fruitveg", "Fruit and Vegetables", 2, 18, """
        apple apricot artichoke asparagus aubergine avocado banana bean beetroot
        blackberry blackcurrant blueberry broccoli cabbage cantaloupe carrot cassava
        cauliflower celeriac celery chard cherry chickpea chilli chives clementine
        coconut courgette cranberry cucumber currant damson date durian eggplant
        elderberry endive fennel fig garlic gherkin gooseberry grape grapefruit guava
        jackfruit kale kiwi kohlrabi kumquat leek lemon lentil lettuce lime loganberry
        lychee mandarin mango marrow melon mulberry mushroom nectarine okra olive onion
        orange papaya parsnip pea peach pear pepper persimmon pineapple plantain plum
        pomegranate pomelo potato pumpkin quince radicchio radish raisin raspberry
        rhubarb rutabaga satsuma shallot soybean spinach squash starfruit strawberry
        swede sweetcorn tangerine taro tomato turnip watercress watermelon yam zucchini
    """),
    ("sports", "Sports", 2, 18, """
        abseiling aikido archery athletics badminton baseball basketball biathlon
        billiards bobsleigh bodybuilding bowling bowls boxing canoeing caving climbing
        cricket croquet curling cycling darts decathlon diving dodgeball dressage
        fencing football golf gymnastics handball hiking hockey hurdles hurling javelin
        jogging judo jousting karate kayaking kendo kickboxing korfball lacrosse luge
        marathon motocross netball orienteering paragliding pentathlon polo racquetball
        rafting rowing rugby running sailing skateboarding skating skeleton
        skiing skydiving snooker snowboarding softball sprinting squash steeplechase
        sumo surfing swimming taekwondo tennis trampolining triathlon volleyball
        wakeboarding weightlifting windsurfing wrestling
    """),
    ("instruments", "Musical Instruments", 2, 18, """
        accordion bagpipes balalaika banjo bassoon bell bongos bouzouki bugle castanets
        celesta cello chimes clarinet clavichord concertina cornet cowbell crumhorn
        cymbals didgeridoo drum dulcimer erhu euphonium fiddle fife flugelhorn flute
        glockenspiel gong guitar handbell harmonica harmonium harp harpsichord horn
        kalimba kazoo keyboard koto lute lyre mandolin maracas marimba melodica
        mellophone oboe ocarina organ oud panpipes piano piccolo recorder sackbut
        saxophone shamisen shawm sitar sousaphone spinet synthesizer tabla tambourine
        theremin timpani triangle trombone trumpet tuba ukulele vibraphone viola violin
        xylophone zither
    """),
    ("kitchen", "Kitchen Things", 2, 18, """
        apron baster blender bowl breadboard burner carafe casserole chopsticks cleaver
        coaster colander cookbook cooker corer corkscrew cruet cup cupboard cutlery
        decanter detergent dish dishcloth dishwasher eggcup flask fork freezer fridge
        funnel glass goblet grater griddle grill jar jug juicer kettle knife ladle larder
        lid masher microwave mincer mixer mortar mug napkin oven pan pantry peeler
        percolator pestle pitcher placemat plate platter pot potholder ramekin
        refrigerator roaster saltcellar saucepan saucer scales scourer sieve sifter sink
        skewer skillet spatula sponge spoon steamer stockpot stove strainer tablecloth
        tablespoon teacup teapot teaspoon thermometer timer toaster tongs tray tumbler
        tureen whisk wineglass wok zester
    """),
    ("weather", "Weather and Nature", 2, 18, """
        acorn aurora autumn avalanche bamboo beach birch blizzard blossom bluebell
        boulder branch breeze buttercup cactus canyon cave cedar climate cliff cloud
        comet coral cyclone daisy dandelion dawn desert dew downpour drizzle drought dune
        dusk earthquake eclipse elm equinox fern flood flower fog forecast forest frost
        gale galaxy glacier grass gust hail hailstone haze heatwave hill horizon
        humidity hurricane ice icicle island ivy jungle lagoon lake leaf lightning lily
        maple marsh meadow meteor mist monsoon moon moss mountain oak oasis ocean orchid
        overcast pebble pine pinecone planet pond prairie puddle rain rainbow rainfall
        reef river rock root rose savanna sea season seed shower sky sleet smog snow
        snowdrift snowflake solstice spring spruce squall star storm stream summer sun
        sunflower sunrise sunset sunshine swamp tempest temperature thaw thistle thunder
        tornado tree tsunami tulip tundra twilight typhoon valley volcano waterfall
        whirlwind willow wind winter
    """),
    ("jobs", "Jobs", 2, 18, """
        accountant acrobat actor architect artist astronaut astronomer author baker
        ballerina banker barber barista beekeeper biologist blacksmith botanist
        bricklayer builder butcher butler caretaker carpenter cartographer cashier
        chauffeur chef chemist cleaner clerk clown coach cobbler composer conductor cook
        courier curator dancer decorator dentist designer detective dietitian diver
        doctor driver economist editor electrician engineer farmer firefighter fisherman
        florist gamekeeper gardener geologist glazier goldsmith greengrocer grocer guard
        hairdresser historian housekeeper illustrator interpreter inventor janitor
        jeweler joiner journalist judge juggler lawyer lecturer librarian lifeguard
        locksmith magician manager mathematician mechanic meteorologist midwife miller
        miner model musician nanny novelist nurse officer optician painter paramedic
        pharmacist photographer physicist pianist pilot plasterer plumber poet
        politician porter postman potter professor programmer psychologist ranger
        receptionist referee reporter roofer sailor salesperson scientist sculptor
        secretary shepherd sheriff shopkeeper singer soldier steward stonemason surgeon
        surveyor tailor teacher technician therapist tiler translator tutor undertaker
        upholsterer usher veterinarian waiter waitress watchmaker weaver welder writer
        zookeeper zoologist
    """),
    ("general", "General", 3, 12, """
        able about above abroad absent absorb abstract accent accept access accident
        account accurate achieve acid acorn acquire across act action active actor
        actress actual adapt add address adjust admiral admire admit adopt adult advance
        adventure advice afford afraid after afternoon again against age agency agenda
        agent agree ahead aim air airline airplane airport aisle alarm album alert alien
        alive alley allow almond almost alone along aloud alphabet already also alter
        always amazing amber ambition among amount ample amuse anchor ancestor ancient
        angel angle angry animal ankle announce annual answer anthem antique anxious
        apart apology appeal appear appetite applause apple apply appoint approach
        approve apron aquarium arch archer area arena argue arm armchair armor army aroma
        around arrange arrival arrive arrow art article artist artwork ash ask asleep
        aspect assemble assist athlete atlas atom attach attempt attend attic attitude
        attract auction audience aunt author autograph autumn avenue average avocado
        avoid awake award aware away awkward axis

        baby back backpack bacon badge badger bag bake bakery balance balcony ball
        ballet balloon bamboo banana band bandage bank banner banquet barber bargain
        bark barley barn barrel base basin basket batch bath bathroom battery beach
        beacon bead beak beam bean bear beard beat beautiful beaver because become bed
        bedroom bee beef beetle before begin behave behind belief believe bell belong
        below belt bench bend beneath benefit berry beside best better between bicycle
        big bike bill binoculars bird birthday biscuit bit bite bitter black blade blame
        blank blanket blaze blend blender blink blister blizzard block bloom blossom
        blouse blow blue blueberry blunt blush board boast boat body boil bold bone
        bonfire bonus book bookcase bookshelf boost boot booth border bored borrow boss
        both bother bottle bottom boulder bounce boundary bouquet bowl box boy bracelet
        brain brake branch brand brass brave bravery bread break breakfast breath
        breathe breeze brick bride bridge bridle brief bright brilliant bring broad
        broccoli bronze brook broom brother brown bruise brush bubble bucket buckle
        budget buffalo build bulb bump bumpy bunch bundle burger burn burrow burst bus
        bush business busy butter butterfly button buy buzz

        cabbage cabin cable cactus cafe cage cake calculate calendar calf call calm
        camel camera camp campfire canal candidate candle candy cannon canoe canvas
        canyon cap capable capital captain capture car caravan card cardboard care
        career careful cargo carnival carpenter carpet carriage carrot carry cart carton
        cartoon carve case cash cashew castle casual cat catalog catch cathedral cause
        caution cave cavern ceiling celebrate celery cell cellar cement cent center
        century cereal ceremony certain chain chair chalk chamber champion chance change
        channel chapel chapter charge charm chart chase cheap check cheek cheer cheerful
        cheese cheetah chef chemistry cherry chess chest chestnut chew chicken chief
        child chilly chimney chin chip chirp chocolate choice choir choose chop chorus
        cinema cinnamon circle circus citizen citrus city civil claim clap clarify class
        classic clay clean clear clerk clever click cliff climate climb clinic cloak
        clock close closet cloth cloud clover clown club clue cluster coach coal coast
        coat cocoa coconut code coffee coin cold collar collect college colony color
        colorful column comb combine comedy comet comfort comic command comment commerce
        common community compact companion company compare compass compete complain
        complete computer concept concern concert conclude condition conduct confess
        confident confirm confuse connect consent consider constant construct consult
        contact contain content contest context continue contract contrast control
        convince cook cookbook cookie cool copper copy coral cord cork corn corner
        correct cost costume cottage cotton couch cough council count counter country
        couple courage course court cousin cover cow cozy crab crack cradle craft crane
        crash crater crawl crayon cream create creature credit creek crew crib cricket
        crimson crisis crisp critic crocodile crooked crop cross crowd crown crumb
        crumble crunch crust crystal cube cuckoo cucumber cuddle cultural culture cup
        cupboard cupcake curb cure curious curl current curtain curve cushion custom
        customer cut cute cycle cylinder

        dairy daisy damage damp dance dandelion danger dark dart dashboard data date
        daughter dawn day dazzle deadline deal dear debate decade decent decide deck
        declare decline decorate decrease dedicate deep deer defeat defend define degree
        delay delicate delight deliver demand dense dentist depend deposit depth deputy
        descend describe desert deserve design desire desk dessert destiny detail detect
        develop device devote dial diamond diary dice dictionary diet differ different
        difficult dig dim dime dine dinner dinosaur diploma direct direction dirt dirty
        disagree disaster discount discover discuss disguise dish display distance dive
        divide dizzy dock doctor document dodge dog doll dollar dolphin domain donate
        donkey donut door doorbell dormitory double doubt dough down download dozen
        dragon dragonfly drain drama draw drawer drawing dream dreamy dress drift drill
        drink drip drive drizzle drop drought drowsy drum dry duck duckling dumpling dune
        durable dust duty dynamic

        each eager eagle ear early earn earring earth earthquake easel easily east easy
        eat echo economy edge edition educate effect effort egg eggshell eight eighteen
        eighty either elastic elbow elder elect electric elegant element elephant
        elevate elevator eleven else embrace emerald emerge emotion emperor employ empty
        enable enchant encourage end endless endure enemy energy engage engine engineer
        enhance enjoy enormous enough enroll ensure enter entertain entire entry
        envelope envy episode equal equator equip era erase error erupt escape essay
        essential estate estimate eternal evaluate even evening event ever every
        evidence evolve exact exactly exam examine example exceed excellent except
        exchange excite exclaim excuse exercise exhibit exist exit exotic expand expect
        expense expensive expert explain explode explore export express extend extra
        extreme eye eyebrow

        fable fabric face fact factory fade fair fairy faith falcon fall false familiar
        family famous fan fancy fantasy far fare farewell farm fashion fast fasten
        father fatigue faucet fault favor favorite fear feast feather feature fee feeble
        feed feel female fence ferry fertile festival fetch fever few fiction fiddle
        field fierce fifteen fifty fig figure file fill film filter final finance find
        fine finger finish fire firework firm first fish fishing fit fitness five fix
        flag flame flannel flash flask flat flavor fleet flexible flicker flight flipper
        float flock flood floor flour flow flower fluffy flutter fly foam focus fog
        foggy fold folder folk follow food foot footprint force forecast forehead
        foreign forest forever forget forgive fork form format formula fortress fortune
        forty forward fossil foundation fountain four fourteen fox fraction fragile
        fragrance frame freckle free freedom freeze freight frequent fresh friction
        friday fridge friend frighten fringe frog front frost frozen fruit fudge fuel
        full fun function funny furnace furniture future fuzzy

        gadget gain galaxy gallery gallon gallop game garage garden garlic garment gasp
        gate gather gauge gaze gear gem general generous genius gentle gentleman genuine
        geography gesture giant giggle gift ginger giraffe girl give glacier glad glance
        glare glass glimpse glitter globe gloomy glory glossy glove glow glue goal goat
        gobble goggles gold golden good goose gorilla gossip gown grab grace graceful
        grade gradual graduate grain grammar grand grandfather grandmother grandson
        granite grant grape graph grasp grass grasshopper grateful gratitude gravel
        gravity gravy gray grease great greedy green greenhouse greet greeting grid
        grill grin grind grip grocery groove ground group grow growl guarantee guard
        guess guest guide guitar gulp gust gutter gym

        habit habitat hair haircut half hall hallway halt ham hammer hammock hamster
        hand handful handle handsome handy hang happen happy harbor hard harmony harp
        harvest haste hat hatch have hawk hazard hazelnut head heading headline health
        healthy heap hear heart heat heater heavy hedge hedgehog heel height helicopter
        helmet help helpful hemisphere hen herb herd here heritage hero hesitate hiccup
        hide high highway hike hill hinge hint hip history hobby hoist hold hole holiday
        hollow home homework honest honey honor hood hoof hook hope horizon horn hornet
        horse hose hospital host hot hotel hour house household hover huge human humble
        humid humor hundred hungry hunt hurdle hurry husband hut

        ice icicle icon idea ideal identity idle igloo ignore illusion image imagine
        immense impact important impress improve impulse inch incident include income
        increase indeed index indoor industry infant infinite inform inherit initial
        injury ink inner innocent input inquire insect insert inside insist inspect
        inspire install instant instead instinct instruct insure intend interest
        interior internal interval interview invent invest invisible invite iron island
        isolate issue itch item ivory ivy

        jacket jaguar jam janitor january jar jasmine javelin jaw jazz jealous jeans
        jelly jersey jewel jigsaw jingle job jockey jog join joke jolly journal journey
        joy joyful judge judo juggle juice juicy july jumble jump jumper junction june
        jungle junior just

        kangaroo kayak keen keep kernel ketchup kettle key keyboard kick kid kidney
        kilogram kind kindle kindness king kingdom kiosk kitchen kite kitten kiwi knee
        kneel knife knight knit knock knot know knowledge knuckle koala

        label laboratory lace ladder lady lagoon lake lamb lamp land landmark landscape
        lane language lantern lap laptop large laser lasso last latch late latitude
        laugh launch laundry lava lavender lawn lawyer layer lazy lead leader leaf leap
        learn lease least leather leave ledge left leg legal legend leisure lemon
        lemonade lend length lens leopard lesson letter lettuce level liberty library
        license lid life lift light lighthouse like lily limb limestone limit line linen
        lion lioness lip liquid list listen literature little live lively lizard load
        loaf lobster local locate lock locker lodge lofty logic lollipop lonely long
        longitude look loose lose lotion loud lounge love lovely low loyal luck lucky
        lumber lunar lunch lung lyrics

        macaroni machine magazine magic magnet magnify mahogany mail main majestic major
        make mammal mammoth manage mandarin mango manner mansion manual map maple marble
        march margin marine mark marker market marmalade marsh marvel mascot mask
        massive master match material math matter mattress mature maximum maybe mayor
        maze meadow meal mean meantime measure meat mechanic medal medicine medieval
        medium meek meet melody melon melt member memorial memory mend mental mention
        menu merchant mercy mermaid merry mess message metal meteor method microwave
        midday middle midnight migrate mild milk million mind mine mineral minimum minor
        minute miracle mirror mischief miss mistake misty mitten mix mobile model modern
        moist moment monarch monday money monitor monkey monster month monument mood
        moon moral morning mosaic moss motel moth mother motion motor motto mound
        mountain mouse mouth move movie much mud muddy muffin mug mule multiply mural
        murmur muscle museum mushroom music musical mustard mutual mystery myth

        nail name napkin narrate narrow nation native nature naughty navy near neat neck
        necklace nectar need needle negative negotiate neighbor nephew nerve nervous
        nest net network neutral never new news next nibble nice nickel niece night
        nightfall nimble nine nineteen ninety noble nod noise nomad noodle noon normal
        north northern nose note notebook nothing notice nourish novel novelty november
        now nowhere nugget number nurse nursery nut nutmeg

        oak oasis oatmeal obey object oblige observe obtain obvious occasion occupy
        occur ocean october octopus odd offer office often oil old olive once one onion
        only onward open opera opinion opponent oppose optical optimist orange orbit
        orchard orchestra orchid order ordinary organ organize origin ornament ostrich
        other ounce outcome outdoor outfit outline outlook output outside oval oven over
        overalls overcome overlap owl own owner oxygen oyster

        pace pack package paddle page pain paint pair pajamas palace palette palm
        pamphlet pan pancake panda panel panic pantry paper parade paradise paragraph
        parcel pardon parent park parrot parsley part partner party pass passage
        passenger passion passport past pasta paste pastry patch path patient patrol
        pattern pause pavement paw pay peace peach peacock peak peanut pear peasant
        pebble peculiar pedal pedestrian peel pelican pen pencil pendant penguin penny
        people pepper perch percent perfect perform perfume perhaps period permit person
        persuade pet petal pharmacy phone photo phrase physical piano pick pickle picnic
        picture pie piece pig pigeon pile pillar pillow pilot pin pinch pine pineapple
        pink pioneer pipe pirate pitch pitcher pizza place plain plan planet plank plant
        plastic plate platform platypus play plaza pleasant please pledge plenty plot
        plum plumber plunge plus pocket poem poet poetry point polish polite pollen pond
        pony pool poor popcorn popular porch porcupine portion portrait position
        possible post pot potato potion pottery pouch poultry pour powder power practice
        prairie praise precious predict prefer prepare present press pretty pretzel
        preview price pride primary prince princess principal print priority prism
        privacy prize problem procedure proceed produce profession profile program
        progress project promise prompt propel proper property prosper protect proud
        prove prune public publish pudding pull pulse pump pumpkin punch punctual pupil
        puppy purchase purple purpose purse pursue push puzzle pyramid

        quaint qualify quality quarrel quarter quartz queen quest question queue quick
        quiet quilt quite quiz quota quote

        rabbit raccoon race radar radio radish raft railway rain rainbow raincoat raise
        raisin rake ramp ranch random range rapid rare raspberry rat rather ratio rattle
        ravine raw reach read reading ready real realize reason recall receive recent
        recess recipe reckon record recover rectangle recycle red reduce reef referee
        reflect refresh refuse regard region register regret regular rehearse reindeer
        rejoice relate relax release relief reluctant remain remark remedy remember
        remind remove render renew rent repair repeat replace reply report request
        require rescue resemble reserve resident resist resort resource respect respond
        rest restore result retire retreat return reveal review revise reward rhyme
        rhythm ribbon rice rich riddle ride ridge right ring ripe ripple rise ritual
        rival river riverbank road roam roar roast robe robin robot rock rocket roll
        roof rookie room rooster root rope rose rotate rough round route row royal
        rubber ruby rug rule ruler rumble rumor run runway rural rush rustic

        sad saddle safe sail sailboat salad salmon salt same sample sand sandal sandwich
        sapphire sardine satellite satin satisfy saturday sauce saucer sausage save say
        scale scallop scarecrow scarf scatter scene scenery schedule scholar school
        science scissors scooter score scout scrap scratch scream screen sculpture sea
        seagull seal search seashell season seat seaweed second secret secure see seed
        seek seem segment seldom select sell send senior sense sentence separate
        september sequence serene serious serve session set settle seven seventeen
        seventy severe shade shadow shake shallow shampoo shape share shark sharp shave
        sheep shelf shell shelter sheriff shield shimmer shine ship shirt shiver shoe
        shop shore short shorts shoulder shout shovel show shower shrimp shrink shrug
        shuffle shy sibling sick side sidewalk sight sign signal silent silk silly
        silver simple since sincere sing single sink siren sister sit six sixteen sixty
        size sizzle skate skeleton sketch ski skill skin skirt sky skyline skyscraper
        sled sleep sleeve slender slice slide slim slipper slogan slope sloth slow small
        smart smell smile smoke smooth snack snail snake snapshot sneeze snorkel snow
        snowman soap soar soccer society sock sofa soft soil solar soldier solid
        solution solve some son song sonnet soon sort sound soup sour south souvenir
        space spacious spare sparkle sparrow speak special species spectacle speed spell
        spelling spend spice spider spin spinach spiral spirit splash splendid sponge
        spoil spoon sport spot spout spread spring sprinkle sprout square squash squeeze
        squirrel stable stadium staff stage stain stair stairs stallion stamp stand
        stapler star starfish start station statue stay steady steak steam steel steep
        stem step stick sticky still stir stomach stone stool stop storage store storm
        story stove straight strange strategy straw strawberry stream street stretch
        strict strike string stripe stroll strong structure student study stuff stumble
        sturdy style subject submarine subtract suburb subway success sudden sugar suit
        suitcase summer summit sun sunday sunflower sunny sunrise sunset superb supper
        supply support sure surface surgeon surprise surround survey survive swallow
        swamp swan swap swarm sweater sweep sweet swim swing switch syllable symbol
        symphony syrup system

        table tablet tackle tadpole tail tailor take tale talent talk tall tambourine
        tame tangerine tangle tank tap tape tapestry target task taste taxi tea teach
        teacher teacup team teapot teaspoon teeth telephone telescope tell temple ten
        tender tennis tent term terrace terrific test texture thank thankful thaw
        theater theme thermometer thick thimble thin thing think third thirsty thirteen
        thirty thorn thousand thread three thrill thrive throat throne throw thumb
        thunder thursday ticket tickle tide tidy tie tiger tight timber time timid tiny
        tip tiptoe tired tissue title toast today toddler toe toffee together tomato
        tomorrow tone tongue tonight tool tooth top topic torch tornado tortoise total
        touch tough tour towel tower town toy track tractor trade tradition traffic
        trail train trampoline transport trapeze travel tray treasure treat tree tremble
        triangle tribe trick tricycle trip trolley trophy tropical trouble trousers
        truck true trumpet trust truth try tube tuesday tulip tumble tune tunnel
        turkey turn turquoise turtle tutor tweezers twelve twenty twice twilight twin
        twist two type typhoon

        ukulele ultimate umbrella umpire unable uncle uncover under understand unicorn
        uniform union unique unit unite universe unlock unpack until untidy unusual
        upgrade upon upper upright upset upward urban urge use useful usher usual
        utensil

        vacation vacuum valid valley valuable value van vanilla vanish vapor variety
        vase vast vault vegetable vehicle velvet vendor venture verb verse version
        vertical very vessel vest vibrant victory video view village vinegar vintage
        violet violin visible vision visit visitor vital vivid vocal voice volcano
        volume volunteer vote vowel voyage vulture

        waddle waffle wage wagon waist wait wake walk wall wallet walnut walrus wand
        wander want wardrobe warehouse warm warn warrior wash wasp watch water waterfall
        watermelon wave wax way weak wealth wear weasel weather weave web wedding
        wednesday week weekday weekend weigh weight welcome well west wet whale wheat
        wheel when whisk whiskers whisper whistle white whole wide width wife wild
        wilderness will willow win wind windmill window wing wink winner winter wire
        wisdom wise wish wizard wobble wolf woman wonder wonderful wood woodpecker wool
        word work workshop world worm worry worth wrap wreath wrench wrinkle wrist write
        writing wrong

        yacht yard yarn yawn year yearly yeast yell yellow yes yesterday yet yield yogurt
        yolk young youth

        zebra zero zest zigzag zip zipper zone zoo zucchini

        april august december february may
    """),
]

NAME_PATTERN = re.compile(r"[A-Za-z0-9 ]+")


def unique_words(text):
    """Upper-cased words of a block in order of first appearance."""
    seen = []
    for word in text.split():
        word = word.upper()
        if word not in seen:
            seen.append(word)
    return seen


def check_words(name, words, shortest, longest):
    bad = [w for w in words if not (w.isascii() and w.isalpha() and shortest <= len(w) <= longest)]
    if bad:
        sys.exit(f"{name}: words outside A-Z or {shortest}..{longest} letters: {' '.join(bad)}")
    if not NAME_PATTERN.fullmatch(name):
        sys.exit(f"{name}: a display name may hold only letters, digits and spaces")


def hwl_bytes(name, words):
    lines = [name, "HWL", str(len(words))] + words
    return "".join(line + "\r\n" for line in lines).encode("ascii")


def main():
    out_dir = Path(__file__).resolve().parent.parent / "wordlists"
    out_dir.mkdir(exist_ok=True)
    for stem, name, shortest, longest, text in LISTS:
        words = sorted(unique_words(text))
        check_words(name, words, shortest, longest)
        (out_dir / f"{stem}.hwl").write_bytes(hwl_bytes(name, words))
        print(f"{stem}.hwl  {name}: {len(words)} words")


if __name__ == "__main__":
    main()
