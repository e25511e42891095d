@TrueEnding 39

- bg=attic music=UNDERTOW: I sometimes dream that I have had this winter several times. In each, I go down the undercroft stair with someone different. | 我有时会梦见，这个冬天我过了好几遍。每一遍，陪我走下地窖楼梯的人都不一样。
-: However it was, by the next November all five things had been claimed, and the shelf was bare. | 不管究竟如何，到了第二年十一月，五样东西都已被认领，架子空了。
- fade bg=stacks show=lodger: But the Lodger was still with us, and it was getting hard to see. You could read a label through it. | 可房客还在，而且越来越淡了。隔着它都能看清标签上的字。
- fade bg=kitchen sound=Bell: One evening I came in to supper, and there was no supper. There were five people sitting very straight. | 一天傍晚我来吃饭，桌上却没有饭，只有五个坐得笔直的人。
odile: We have been comparing notes. Each of us had been keeping something back, out of tact. It has been a great waste of time. | 我们交换了一下情况。原来每个人都出于体贴瞒着一点什么，实在是极大的浪费。
odile 2: The earlies were put in order, by someone whom I had trained. | 早到物是排好了顺序的，排的人受过我的训练。
posy sad: They'd been mended for forty years. In herringbone. Leaning left. | 它们被缝补了四十年。人字针，往左倒。
bram: Sent. Tied twice round, through, and a bow. | 是送出来的。绳子绕两圈，穿过去，一个蝴蝶结。
teo sad: By somebody who loved us more than is strictly possible, and who knew about Gerald. | 那个人爱我们爱得超出了理论上限，而且知道杰拉德。
suyin: And who came too. And hums when they write. | 那个人自己也来了。一写字就哼歌。
me: Lots of people hum. | 哼歌的人多了。
- sound=Creak shake clear: My chair very nearly threw me. | 我的椅子差点把我掀下去。
- pic=two_pens: Odile laid two pens on the table. In a whole year, I had never touched the green one without gloves. I'd been so careful. | 奥黛尔把两支笔放在桌上。整整一年，我从没有不戴手套碰过绿的那支。我一直那么小心。
odile: Rule three stands. But so does rule four. {0}, we believe that this is yours. Would you like it back? | 第三条规矩依然有效，第四条也是。{0}，我们认为这是你的。你愿意领回去吗？
*: I'm frightened. | 我害怕。
  bram: Yes. Do it anyway. There's soup after. | 嗯。怕也做。完了有汤。
*: Will you all stay? | 你们都会在吗？
  posy: To the very end, duck. We had a good teacher. | 待到最后，小鸭子。我们有个好老师。
- sound=Paper: I took off my glove. | 我摘下了手套。
- blackout bg=causeway music=GLIMMER sound=Chime: It is the twentieth of March. There is no one beside me on the road. I turn left, and catch the ferry. | 三月二十日。路上没有谁走在我身边。我向左转，赶上了渡船。
- memory: No pen came, that winter, and no kettle. Nobody weighed a button. We were just happy, and I left a note. | 那个冬天没有笔漂来，也没有壶。没有人去称一颗纽扣。我们只是很快活，然后我留了张字条。
- memory bg=storm sound=Thunder: I read about it on the Tuesday. [i]Old lighthouse lost. No one hurt.[/i] It is four lines long. | 我是星期二在报上看到的。[i]旧灯塔坍塌，无人伤亡。[/i]一共四行。
- memory bg=shore: By the time I get back, they have gone. A fairground, a trawler, somewhere inland. Nobody has left an address. | 等我赶回去，他们已经走了。游乐场，拖网船，内陆的某个地方。谁也没留地址。
- memory: I walk the tideline for a month. I find a kettle, and a bell. I go through six hundred pieces of glass. | 我沿着潮线走了一个月。找到一把壶，一口钟。我翻遍了六百块玻璃。
- memory: I find half a scarf. I finish it, badly. It is the only thing I ever did finish. | 我找到半条围巾，笨手笨脚地把它织完。那是我这辈子唯一做完的事。
- memory bg=village: I take a room on the quay, with a picture of a boat. I never move again. I am going to write, as soon as I can get it right. | 我在码头边租了间屋子，墙上有幅船的画。从此再没搬过家。我会写信的，只等想好怎么写。
- memory: Forty years. I fill the kettle for six, and pour some back. | 四十年。我每次灌六杯的水，再倒回去一些。
- memory: Then one day the old postman says a thing about addresses, and I think: where does it leave things now? | 后来有一天，老邮差说起一句关于地址的话。我便想：如今，大海把东西留在哪儿呢？
- memory bg=shore_night sound=Wave: I try a letter first, of course. It just floats. The sea won't carry a thing unless you can't bear to lose it. | 我当然先试了写信。可它只是漂着。不是你万万舍不得的东西，大海不肯载。
- memory: I have five of those. | 那样的东西，我有五件。
- memory: The door takes me three days. Then Gerald. Then the bell. Each hurts more than the last, and goes farther. | 那扇门花了我三天。然后是杰拉德，然后是钟。一件比一件疼，也一件比一件走得远。
- memory: After the kettle, the room is very quiet. There is only the pen, that she ordered for me, that came on the Monday. | 壶送走以后，屋里安静极了。只剩下那支笔，她为我订的，星期一到的那支。
- memory: That whole winter is in it. If I throw it, I shan't even know what I was missing. I'll be an old person on a beach. | 整个冬天都在那支笔里。扔了它，我连自己在想念什么都不会知道了，只是海滩上的一个老人。
- memory: And somewhere, some young fool with a suitcase might turn right. | 而在某个地方，某个拎着箱子的年轻傻瓜，也许会向右转。
- glare sound=Wave: It is a beautiful throw. | 那一下，扔得漂亮极了。
- fade bg=kitchen show=lodger: I was in the kitchen, with my face wet. The Lodger stood across the table. It had turned down its collar. | 我回到了厨房，满脸是泪。房客站在桌子对面，已经把衣领翻了下来。
-: I shall look quite nice, when I'm old. | 原来我老了以后，样子还挺不错。
lodger: Did it get there? | 送到了吗？
*: Received in good condition. | 收讫，品相良好。
  lodger: Oh, good. I was never sure about the knot. | 啊，那就好。那个绳结我一直不太放心。
*: I turned right. | 我向右转了。
  lodger: I saw. I'd have cheered, but I'd forgotten how it goes. | 我看见了。本想欢呼的，可忘了该怎么喊。
me: What happened to you? To the one on the beach? | 你后来怎么样了？海滩上的那个你？
suyin closed 2: Hush. I can just hear. There's someone coming along the sand. Five someones, very slow. One of them has a stick with a glove on. | 嘘，我刚好听得见。有人沿着沙滩过来了。五个人，走得很慢。有一个拄着根顶着手套的杆子。
suyin smile: A letter floats, you see. It floated to Tam. He's been all over the country with it. There was postage due. | 信是会漂的呀。它漂到了塔姆手里。他带着它跑遍了全国。还欠着邮资呢。
lodger shock: Oh. | 啊。
lodger: Then I'd better get back. They'll be wanting to tell me who they are. | 那我得回去了。他们一定想告诉我，他们是谁。
bram 2: Eat first. | 先吃饭。
- pic=true_ending music=HEARTH: Teo fetched a seventh chair. Bram filled the green kettle right to the top, and none of it was poured back. | 泰奥搬来了第七把椅子。布拉姆把绿水壶灌得满满的，一滴也没有倒回去。
-: It stayed for the soup, and the pie, and Odile's speech. It stayed to the very end. | 汤，馅饼，奥黛尔的致辞，它一样也没错过。它一直待到了最后。
-: Then, somewhere in the washing-up, there was only a hat on the chair, and a long red scarf. Half of it leaned to the left. | 后来，就在洗碗的当儿，椅子上只剩下一顶帽子，和一条长长的红围巾。有一半针脚是往左倒的。
-: We gave them a number, of course. Under [i]Owner[/i], I wrote my name. | 我们当然给它们编了号。在“物主”一栏，我写下了自己的名字。
- reward=9110: What the sea takes, it leaves at the Vault. We're open most days. If you can't face the road, we deliver. | 大海拿走的，都会留在微光阁。我们多数日子都开门。要是你不敢走那条路，我们送货上门。
