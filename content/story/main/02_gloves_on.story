@Episode 2 number=1

- bg=hall music=HEARTH: The hall smelled of salt, lamp oil and onions. A stair wound up out of sight, and every step had something on it. | 门厅里有海盐、灯油和洋葱的气味。楼梯盘旋着没入高处，每一级上都搁着东西。
odile: I am Odile, the head keeper. There are three rules. You may drip while you listen. | 我是奥黛尔，首席守护人。这里有三条规矩。你可以一边滴水一边听。
odile 2: One. Gloves on. A lost thing carries its owner's memory. We call that the glimmer, and it is not ours to read. | 第一，戴好手套。失物带着主人的记忆，我们称之为微光。那不是给我们看的。
me: What happens if I touch one? | 要是碰到了会怎么样？
odile wry: A flash. Your predecessor brushed a baby's shoe, and wanted his mother until Thursday. | 会闪过一个片段。你的前任蹭到一只婴儿鞋，结果一直到星期四都在找妈妈。
odile 2: Two. Everything gets a number. Three. Nobody is made to claim. | 第二，凡物皆有编号。第三，不强迫任何人认领。
odile: When the owner takes a thing in a bare hand, the whole memory comes home. Not everyone wishes it to. | 主人徒手拿起失物，整段记忆就会回来。并非人人都希望它回来。
me: And if nobody comes? | 要是一直没人来呢？
odile: Then we keep it. We have never thrown anything away. There is a sandwich here from the reign of the old queen. | 那就一直保管。我们从未扔掉过任何东西。这里还有一块老女王在位时的三明治。
odile: Have you any questions? | 有什么问题吗？
* odile+15: What number have you got to? | 现在编到多少号了？
  odile surprise: Ninety thousand, four hundred and six. | 九万零四百零六号。
  odile smile: Nobody has ever asked that first. They generally ask about meals. | 从来没有人第一个问这个。他们通常先问伙食。
* bram+10: Is that onions I can smell? | 我闻到的是洋葱吗？
  odile closed: It is always onions. | 永远是洋葱。
  -: Somewhere below us, a ladle tapped twice on a pot, in a pleased sort of way. | 楼下某处，一把汤勺在锅沿上敲了两下，听着挺高兴。
posy surprise enter music=CAPER !!: Is that the new one? Odile, you've left them standing in a puddle! Arms out, duck. | 这就是新来的？奥黛尔，你怎么让人家站在水坑里！胳膊抬起来，小鸭子。
-: A tape measure went round my chest, my neck and, for some reason, my head. | 一条皮尺绕过我的胸口、脖子，不知为什么还绕了脑袋一圈。
posy 2: Posy. I mend. What the sea sends in bits I put back together, and that goes for staff. | 我是波茜，管缝补。大海送来的破烂都归我拼好，员工也一样。
posy sad: Oh, this coat. This is a coat for standing on station platforms. Has nobody ever loved it? | 哎哟，这件大衣。这是专门穿着在月台上等车的吧。就没人疼过它吗？
me: It's been to a lot of places. | 它去过很多地方。
posy wry: That's what I said. | 我就是这个意思。
- shake sound=Crash vibrate=0.3 clear: Far overhead, something went bang. A brass wheel came down the stair, one step at a time, and lay down at my feet. | 头顶高处砰的一声。一只黄铜轮子一级一级蹦下楼梯，在我脚边躺倒了。
teo laugh enter: Nobody worry! That was meant to come off! Not today, but in the long run. | 大家别慌！它本来就是要掉的！虽然不该是今天，但从长远看是这样。
teo 2: Teo. Lampwright, inventor, formerly a pirate king. You've just met part of the Mark Eight Automatic Stair Sweeper. | 泰奥，灯匠，发明家，前任海盗王。你刚才见到的是第八型自动扫楼梯机的一部分。
posy angry cross: His father keeps a clock shop. He gets seasick in the bath. | 他爸是开钟表铺的。他自己泡个澡都晕船。
teo wry: Which is why I had to abdicate. Well, stranger? Your honest opinion of the wheel. | 所以我才退位的嘛。怎么样，新朋友？说说你对这只轮子的真实看法。
* teo+15: It took the stairs beautifully. | 它下楼的姿势很漂亮。
  teo surprise twinkle: It did, didn't it? A hundred and twelve steps, and never missed one! | 对吧？一百一十二级，一级都没踩空！
  teo smile: I've been solving the wrong problem. Mark Nine goes [i]down[/i]. | 原来我搞错了方向。第九型要做成往[i]下[/i]走的。
* posy+10: I'd like to stand behind Posy. | 我想站到波茜身后去。
  posy laugh: Sensible! I'm short, but I'm mostly pins. | 明智！我个子是矮，可我浑身都是针。
- fade bg=kitchen music=HEARTH: They steered me into a kitchen. Most of it was taken up by a man. | 他们把我领进厨房。一个男人占去了大半间屋子。
bram enter: Bram. | 布拉姆。
posy smile: He does the boat and the dinners. That was his welcome speech. He's been working on it all week. | 他管船，也管饭。刚才那是他的欢迎词，准备了整整一个礼拜呢。
bram 2: Eat. | 吃。
-: It was fish soup. By the third spoonful I could feel my feet, and by the fifth I had forgiven them. | 是鱼汤。喝到第三勺，我的脚有了知觉；喝到第五勺，我原谅了它们。
-: There were six chairs at the table. One had been dusted so recently that the duster was still on it. | 桌边有六把椅子。其中一把刚刚擦过，抹布还搭在上面。
posy: That's yours. It wobbles, but only when you're about to say something you don't mean. | 那把是你的。它有点晃，不过只在你要说违心话的时候。
-: I leaned back against a heap of blankets on the bench. The heap sighed. | 我往长凳上那堆毯子一靠。毯子叹了口气。
suyin sleepy enter zzz: Is it evening? Oh, good. I was afraid I'd missed it. | 天黑了吗？啊，太好了。我还怕睡过了呢。
odile: Suyin keeps the night watch and reads the tides. Sit on her right, if you wish to be answered. | 素音负责守夜和读潮。如果你想得到回答，请坐在她右边。
suyin 2: You came over on the flood. The sea's been talking about you since about June. | 你是赶着涨潮来的吧。大海从六月起就一直在念叨你。
me: I only saw the advertisement last week. | 可我上个星期才看到启事。
suyin smile: Yes. It was so relieved. | 是呀。它可算松了口气。
-: Bram was watching my empty bowl. Suyin was watching a spot just behind my head. | 布拉姆盯着我的空碗。素音盯着我脑袋后面的某个地方。
* suyin+15: What did the sea say about me? | 大海都说我什么了？
  suyin closed: It doesn't use words. It was more the noise of someone walking up and down beside a gate. | 它不用词句的。那声音更像是……有人在大门口来来回回地踱步。
  suyin smile: Most people just tell me to go back to sleep. Thank you. | 别人一般都叫我接着睡。谢谢你。
* bram+15: Hold out the bowl for more. | 把碗递过去，再要一碗。
  bram smile: Hm. | 嗯。
  posy surprise: He gave you the bit with the prawn in! I've been here nine years! | 他把有虾的那勺给你了！我可是在这儿待了九年啊！
odile: Your room is the attic. Your term ends on the twenty-first of March, after the spring tide. There is a supper. | 你的房间在阁楼。任期到三月二十一日大潮之后为止。届时有一顿送别晚餐。
me: Oh, there's no need for a supper. | 啊，晚餐就不必了。
- sound=Creak: The chair wobbled. | 椅子晃了一下。
-: I have never been to one of my own leaving suppers. I find that if you go the day before, nobody has to make a speech. | 我从没出席过自己的送别宴。我发现只要提前一天走，就谁也不用致辞了。
odile wry: It is not a matter of need. It is in the calendar. Bring your bowl; you have yet to be catalogued. | 这不是必不必的问题，日历上写着。端上你的碗，你还没有入册。
- fade bg=stacks music=GLIMMER sound=Chime: She opened a door, and I forgot about the bowl. | 她推开一扇门，我便把碗给忘了。
-: Shelves went up into the dark, ring upon ring, all of them shining. It was like standing inside a bonfire of small things. | 架子一圈一圈升进黑暗里，每一层都在发光。我像是站在一堆由小物件燃成的篝火中央。
-: Boots and brooches. A stuffed pike. A whole shelf of keys, all turned very slightly towards their own front doors. | 靴子，胸针，一条狗鱼标本。整整一层钥匙，每一把都微微偏向自家大门的方向。
-: They made a sound, right at the edge of hearing, like a theatre just before the curtain. | 它们发出一种若有若无的声响，像大幕拉开之前的剧场。
me: All these are waiting for someone? | 这些全都在等人？
odile sad: For two hundred years, some of them. We are very good at waiting. | 有的已经等了两百年。我们非常擅长等待。
odile: This is the ledger, and this is the cataloguer's pen. I ordered a new one for you. It came on Monday. | 这是总账，这是编目员的笔。我为你订了一支新的，星期一刚到。
-: Black, with a brass band, and not a scratch on it. Something about it nagged at me. | 黑色笔杆，一道铜箍，半点划痕也没有。不知怎么，我总觉得它眼熟。
teo smile: Sign small. It's the only page where we get to be lost property. | 字写小点儿。整本账里，只有这一页轮到我们当失物。
-: They had all followed us in. Five names stood on the page, in five kinds of ink, with a space beneath. | 大家都跟了进来。那一页上有五个名字，五种墨色，底下留着一行空白。
posy smile: Go on, duck. I can't sew name tapes on "the new one". | 写吧，小鸭子。我总不能在衣服上绣“新来的”呀。
bram: Need it for the mug. | 杯子上要刻。
suyin sleepy: I know it already, but it's nicer to be told. | 我其实已经知道了，不过还是听你亲口说比较好。
- sound=Paper: I uncapped the pen. | 我拔开笔帽。
odile 2 nickname: Rule two applies to us all. Your name, please. | 第二条规矩对我们同样适用。请写下你的名字。
odile smile: {0}. Received in fair condition, somewhat damp. Welcome to the Vault. | {0}。收讫，品相尚可，略有受潮。欢迎来到微光阁。
me: Oh, I nearly forgot. I found your ninety thousand, four hundred and seventh on the way. | 啊，差点忘了。我在路上捡到了你们的第九万零四百零七号。
- pic=two_pens music=UNDERTOW: I laid it on the ledger beside the new pen. Black, with a brass band. | 我把它放在总账上，挨着那支新笔。黑色笔杆，一道铜箍。
-: The same maker. The same tiny number on the clip. One had been made last month, and one had been used for a lifetime. | 同一家笔厂，笔夹上同一串小小的编号。一支是上个月造的，另一支已经被人用了一辈子。
teo off: Why is it green? They're never green. | 它怎么是绿的？从来没有绿的。
suyin off: Because it hasn't been lost yet. | 因为它还没有被弄丢。
