@Episode 24 number=19

- bg=hall music=UNDERTOW sound=Knock: On the last night of February, somebody knocked. | 二月的最后一夜，有人敲门。
posy ?: At high tide? Who's come, a haddock? | 涨潮的时候？谁啊，鳕鱼吗？
- door sound=Creak clear: I opened the front door. There was nobody on the step. | 我打开大门。台阶上没有人。
- sound=Knock: The knock came again, from down on the beach. I knew the sound of that knocker. I had my hand on it. | 敲门声又响了，来自下面的海滩。那只门环的声音我认得，我的手正搭在它上面。
- fade bg=shore_night pic=door_ashore sound=Wave: It stood upright in the surf, with no house round it. Each wave lifted the knocker and let it fall. | 它直立在浪花里，四周没有房子。每一道浪都把门环托起，又放下。
-: Nine feet of oak. The scratch where the piano went in. Green light poured through the keyhole. | 九尺高的橡木门。搬钢琴时蹭的那道印子还在。绿光从锁孔里涌出来。
teo off: You can mislay a pen. You can even mislay a bell, if you're gifted. | 笔是会弄丢的。要是天赋够高，钟也能弄丢。
teo off: You can't lose a front door and keep the house. | 可没有谁能丢了大门，还留着房子。
- pic=off show=posy sad: Posy had waded out. Nailed to the middle panel was a ring of rag flowers, faded nearly white. | 波茜已经蹚了过去。门板正中钉着一个碎布花环，褪得几乎发白。
posy sad: That's my spring wreath. I've not made it yet. I only cut the petals this morning. | 那是我的迎春花环。我还没做呢，花瓣是今天早上才剪的。
odile: When do you put it up? | 你都是哪天挂上去？
posy: First day of spring. And down the next week, because of the gulls. | 春分那天。过一个星期就摘，不然海鸥会叼。
suyin sad: Nobody took it down. | 没有人把它摘下来。
- shake sound=Wave vibrate=0.4 music=STORM clear: A bigger wave came. The door leaned out over Posy, slowly, like someone about to tell her a secret. | 一道更大的浪来了。那扇门缓缓朝波茜倾过去，像是要跟她说句悄悄话。
* posy+15 time=6: Pull Posy clear. | 把波茜拉开。
  - sound=Crash: We went over backwards together. It came down where she had been, with the slam of all slams. | 我们俩一起仰面摔倒。门砸在她刚才站的地方，发出有史以来最响的一声摔门。
  posy pain: I've got the wreath. I don't know why I saved the wreath. Thank you for saving the me. | 花环我抢下来了。我也不知道干吗要救花环。谢谢你把我这件也抢下来了。
* bram+10 time=6: "Bram! Door!" | “布拉姆！门！”
  - show=bram angry: He crossed ten feet of water without seeming to use it, and took the whole weight on his back. | 他一步跨过三米宽的海水，好像根本没沾着，用后背扛住了整扇门。
  bram pain: After you. | 你先请。
*: Stare at the keyhole. | 盯着锁孔发呆。
  - sound=Crash: Through it I saw a small room, with one chair. Then it fell, twisting as it came, and missed her by a hinge. | 透过锁孔，我看见一间小屋，只有一把椅子。接着门倒了，倒下时偏了一偏，离她只差一片合页。
  posy surprise: I felt that go by. It parted my hair. | 我感觉到它擦过去了。把我的头缝都分好了。
- fade bg=boathouse music=UNDERTOW: It took all six of us to get it to the boathouse. We laid it on trestles, and stood round it like relatives. | 我们六个人合力才把它抬进船屋，架在条凳上，然后像家属一样围着它站着。
bram: Hinges torn off. Outwards. That's the sea did that. | 合页是扯断的。朝外。是海干的。
bram surprise: Been oiled since. | 断了以后，还上过油。
teo ?: Who oils the hinges of a door that isn't on anything? | 一扇哪儿也没装的门，谁会给它的合页上油？
-: Low down on the inside were two ladders of pencil marks. [i]Odile, six. Colette, four. Odile, seven.[/i] | 门内侧靠下的地方，有两排铅笔画的身高线。[i]奥黛尔，六岁。科莱特，四岁。奥黛尔，七岁。[/i]
odile pain: I had forgotten those were there. They are behind the umbrella stand. | 我都忘了还有这些。它们一直挡在伞架后面。
-: She had taken out a label. She stood holding it. | 她已经取出了一张标签，却只是拿着，站在那里。
odile sad: I do not seem to know what number comes next. | 我好像想不起下一个号是多少了。
* odile+10: Take the label, and write it for her. | 接过标签，替她写。
  me: Ninety-one thousand and twelve. One door. Condition: much used. | 九万一千零一十二号。门一扇。品相：常有人进出。
  odile closed: That is sympathising. Let it stand. | 这是在同情了。就这样吧。
* teo+10: Look to Teo for something silly. | 看看泰奥，盼他说句傻话。
  teo smile: On the bright side, we've always wanted a back door. | 往好处想，咱们不是一直想要个后门吗。
  -: Odile made a noise like a cork. It was a laugh, at least to begin with. | 奥黛尔发出一声像拔瓶塞的响动。那是笑声，至少开头是。
- show=lodger: When we left, the Lodger stayed behind. It had put its hand flat on the wood, on a pale, worn patch. | 我们离开时，房客留了下来。它把手平按在门板上，那里有一块磨得发白的印子。
- reward=2006: The patch was just the size of the hand. | 那块印子，正好是那只手的大小。
